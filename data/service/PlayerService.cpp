/*
 * Keeps the player_info row current and decides which master environment to load. The cloud value
 * is asked first, product analytics second and only for production, and the result is checked
 * against the known names before SetMasterEnv stores it. Getters fall back to false, 0 or an empty
 * string without a row, and setters then store nothing. Init has to run before SetMasterEnv,
 * because it recognises a fresh row by the environment still being 0.
 */
#include "data/service/PlayerService.h"

#include <cctype>

#include "app/resource/KelAppVersion.h"
#include "app/settings/GlobalMasterEnv.h"
#include "app/time/KelTimeUtil.h"
#include "data/model/DBModel.h"

using Shared::Database::DBModel;
using Shared::Database::Player::PlayerInfoDTO;

PlayerInfoDTO* PlayerService::Row() const {
    return DBModel::I().Player.PlayerInfo.Value();
}
void PlayerService::Save() const {
    DBModel::I().Player.PlayerInfo.SaveAll();
}

void PlayerService::Init() {
    auto* row = Row();
    // Any other stored environment means the row was set up before, so a player who declined data
    // sharing is not switched back on.
    if (!row || row->MasterEnv != "0")
        return;
    row->MasterEnv = GlobalMasterEnv::Prd;
    row->IsShareMyData = true;
    Save();
}

bool PlayerService::IsShareMyData() const {
    return Row() && Row()->IsShareMyData;
}
void PlayerService::SetShareMyData(bool value) {
    Change([&](PlayerInfoDTO& row) { row.IsShareMyData = value; });
}

bool PlayerService::IsAgreeServiceTerms() const {
    return Row() && Row()->IsAgreeServiceTerms;
}
void PlayerService::SetAgreeServiceTerms(bool value) {
    Change([&](PlayerInfoDTO& row) { row.IsAgreeServiceTerms = value; });
}

int PlayerService::GameVersion() const {
    return Row() ? Row()->GameVersion : 0;
}
std::string PlayerService::MasterEnv() const {
    return Row() ? Row()->MasterEnv : std::string();
}
std::int64_t PlayerService::GameStartedAt() const {
    return Row() ? Row()->GameStartedAt : 0;
}
std::int64_t PlayerService::FirstBootTime() const {
    return Row() ? Row()->FirstBootTime : 0;
}
std::string PlayerService::FirstAppVersion() const {
    return Row() ? Row()->FirstAppVersion : std::string();
}

void PlayerService::SaveGameStartTime() {
    Change([](PlayerInfoDTO& row) { row.GameStartedAt = KelTimeUtil::GetNow(); });
}

void PlayerService::SaveFirstBootTime() {
    auto* row = Row();
    // A non-zero time is kept, so later starts leave the first one untouched.
    if (!row || row->FirstBootTime != 0)
        return;
    row->FirstBootTime = KelTimeUtil::GetNow();
    Save();
}

std::string PlayerService::GetDisplayMasterEnv() const {
    std::string env = MasterEnv();
    // A substring test, so a longer name that contains prd is also shown as nothing.
    if (env.find("prd") != std::string::npos)
        return {};
    // Takes the last character, so testC shows as c. The cast to unsigned char is needed because
    // tolower is undefined for negative values other than EOF.
    if (env.find("test") != std::string::npos && !env.empty())
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(env.back()))));
    return env;
}

bool PlayerService::IsKnownMasterEnv(const std::string& env) {
    if (env == GlobalMasterEnv::Dev || env == GlobalMasterEnv::Stg || env == GlobalMasterEnv::Prd)
        return true;
    // Exactly four letters plus one capital: testA passes, while testa, test and testAB do not.
    return env.size() == 5 && env.compare(0, 4, "test") == 0 && env[4] >= 'A' && env[4] <= 'Z';
}

std::string PlayerService::GetABTestMasterEnv() {
    std::string env = _bridge ? _bridge->GetCloudMasterEnv() : GlobalMasterEnv::Prd;
    // Reported before the control suffix is folded away, so the report keeps the control group
    // distinct.
    if (_bridge)
        _bridge->ReportRawMasterEnv(env);
    // The control group loads the same data as production, and folding it here also lets it reach
    // the second lookup below.
    if (env == GlobalMasterEnv::Prd + GlobalMasterEnv::Ctrl)
        env = GlobalMasterEnv::Prd;
    // A cloud value other than production wins outright and product analytics is not asked. The
    // report sends the name as received, before the check at the end.
    if (env == GlobalMasterEnv::Prd && _bridge) {
        env = _bridge->GetProductAnalyticsMasterEnv(GlobalMasterEnv::Prd);
        _bridge->ReportABTestMasterEnv(env);
    }
    // The name becomes part of the host address: only the known environments may.
    return IsKnownMasterEnv(env) ? env : GlobalMasterEnv::Prd;
}

// Stores the choice and returns it even when there is no row. With prd and version 12 stored, a
// switch to testB leaves version 0, which VersionService then sees as older than any positive
// released version.
std::string PlayerService::SetMasterEnv() {
    std::string env = GetABTestMasterEnv();
    Change([&](PlayerInfoDTO& row) {
        if (env != row.MasterEnv)
            row.GameVersion = 0; // the stored game master belongs to the other environment
        row.MasterEnv = env;
    });
    return env;
}

void PlayerService::SetGameVersion(int version) {
    Change([&](PlayerInfoDTO& row) { row.GameVersion = version; });
}

void PlayerService::SetFirstAppVersion() {
    auto* row = Row();
    if (!row)
        return;
    // On later starts the stored version is reported again, not the one now installed. Both empty
    // and 0 count as not recorded.
    if (!row->FirstAppVersion.empty() && row->FirstAppVersion != "0") {
        if (_bridge)
            _bridge->ReportFirstAppVersion(row->FirstAppVersion);
        return;
    }
    std::string version = KelAppVersion::GetAppVersion();
    if (_bridge)
        _bridge->ReportFirstAppVersion(version);
    row->FirstAppVersion = version;
    Save();
}
