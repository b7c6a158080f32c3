/*
 * Compares the installed app and the stored game master with the downloaded version tables, to
 * decide whether the game master must be fetched and whether the player must update the app. A
 * missing player row counts as out of date, while a missing version row forces nothing.
 * RefreshAppVersion ends the app-was-updated state, so ShouldUpdateGameMaster has to be asked
 * before it.
 */
#include "data/service/VersionService.h"

#include "app/resource/KelAppVersion.h"
#include "app/util/KelUtil.h"
#include "data/model/DBModel.h"

using Shared::Database::DBModel;
using Shared::Database::Version::ReleasedMasterDTO;
using Shared::Database::Version::VersionInfoDTO;

const VersionInfoDTO* VersionService::_versionInfo() const {
    return DBModel::I().Version.VersionInfo.Value();
}

// Picks the row for the installed app version, or the last row in table order when none matches;
// null only for an empty table. The pointer refers to a row owned by the table, so it must not
// outlive that row.
const ReleasedMasterDTO* VersionService::GetReleasedMasterEntity() const {
    const auto& rows = DBModel::I().Version.ReleasedMaster.Values();
    if (rows.empty())
        return nullptr;
    std::string app = KelAppVersion::GetAppVersion();
    for (const auto& row : rows)
        if (row->AppVersion == app)
            return row.get();
    return rows.back().get();
}

int VersionService::GetGameMasterVersion() const {
    const auto* row = GetReleasedMasterEntity();
    return row ? row->AndroidMasterVersion : 0;
}

bool VersionService::IsAppVersionUp() const {
    const auto* info = DBModel::I().Player.PlayerInfo.Value();
    return !info || KelAppVersion::GetAppVersion() != info->OldAppVersion;
}

bool VersionService::IsLocalGameMasterVersionOld() const {
    const auto* info = DBModel::I().Player.PlayerInfo.Value();
    // With no released rows the wanted version is 0, so a stored 0 is not old. A stored 3 against
    // a released 5 is.
    return !info || info->GameVersion < GetGameMasterVersion();
}

bool VersionService::ShouldUpdateGameMaster() const {
    return IsAppVersionUp() || IsLocalGameMasterVersionOld();
}

void VersionService::RefreshAppVersion() {
    auto& table = DBModel::I().Player.PlayerInfo;
    auto* info = table.Value();
    std::string app = KelAppVersion::GetAppVersion();
    // Returning early on an equal version keeps EnableReview from being raised again at every
    // start.
    if (!info || info->OldAppVersion == app)
        return;
    info->OldAppVersion = app;
    info->EnableReview = true;
    table.SaveAll();
}

bool VersionService::IsForceUpdateAppVersion() const {
    const auto* info = _versionInfo();
    if (!info)
        return false;
    // The unlock rule locks on a malformed version; here that would send every player to a panel they
    // cannot leave, so a minimum (or an installed version) that does not parse as major.minor.patch reads as
    // no minimum.
    int major = 0, minor = 0, patch = 0;
    std::string app = KelAppVersion::GetAppVersion();
    // The three numbers are scratch space: only the success of each parse matters, and the second
    // call reuses them.
    if (!KelUtil::ParseVer(info->MinVersionAndroid, major, minor, patch) ||
        !KelUtil::ParseVer(app, major, minor, patch))
        return false;
    // The minimum acts as the unlock target, so an app that does not reach it is the one that must
    // update.
    return !KelUtil::IsUnlockTargetAppVer(info->MinVersionAndroid, app);
}

std::string VersionService::ForceUpdateLink() const {
    const auto* info = _versionInfo();
    return info ? info->ForceUpdateLinkAndroid : std::string();
}

bool VersionService::IsAddressSafeVersion(std::string_view text) {
    constexpr size_t MaxLength = 32; // far above any real version, well below anything hostile
    if (text.empty() || text.size() > MaxLength || text.front() == '.' || text.back() == '.')
        return false;
    // Starts as a character that is no dot, so the first pass has a defined value to compare with.
    char previous = 0;
    for (char c : text) {
        bool digit = c >= '0' && c <= '9';
        if (!digit && (c != '.' || previous == '.'))
            return false;
        previous = c;
    }
    return true;
}
