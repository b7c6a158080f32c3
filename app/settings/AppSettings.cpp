/*
 * Builds the settings in two layers: compiled values first, then the members found in a JSON file.
 * The constructor calls Reload, which resets the values, finds the file and passes it to
 * LoadOverrides; the accessors then read the merged result.
 */
#include "app/settings/AppSettings.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "app/settings/BuildSettings.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"

AppSettings::Values AppSettings::BuildDefaults() {
    Values v;
    v.AdSdkKey = KelBuildSettings::AdSdkKey;
    v.AdBannerId = KelBuildSettings::AdBannerId;
    v.AdInterstitialId = KelBuildSettings::AdInterstitialId;
    v.AdRewardId = KelBuildSettings::AdRewardId;
    v.AttributionApiKey = KelBuildSettings::AttributionApiKey;
    v.TermsUrl = KelBuildSettings::TermsUrl;
    v.PrivacyPolicyUrl = KelBuildSettings::PrivacyPolicyUrl;
    v.MasterHostRoot = KelBuildSettings::MasterHostRoot;
    v.MasterScrambleByte = KelBuildSettings::MasterScrambleByte;
    return v;
}

const std::string& AppSettings::BuildAppVersion() {
    // A static copy, so the returned reference stays valid after the call.
    static const std::string version = KelBuildSettings::AppVersion;
    return version;
}

std::filesystem::path AppSettings::OverrideFilePath() {
    // A variable set to empty text counts as unset.
    if (const char* env = std::getenv(FileEnvVar); env && *env)
        return env;
    auto folder = Engine::PersistentFolder();
    return folder ? folder.Value() / FileName : std::filesystem::path{};
}

AppSettings::AppSettings() {
    Reload();
}

Engine::StoreStatus AppSettings::Reload() {
    // Resetting first means a member since removed from the file goes back to its build value.
    _values = BuildDefaults();
    auto file = OverrideFilePath();
    _lastLoad = file.empty() ? Engine::StoreStatus::Success() : LoadOverrides(file);
    return _lastLoad;
}

// Layers the file over the current values without resetting them; called directly, it leaves
// LastLoadStatus() unchanged.
Engine::StoreStatus AppSettings::LoadOverrides(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code passed, a failed check does not throw and counts as no file.
    if (!std::filesystem::exists(file, ec))
        return Engine::StoreStatus::Success();
    auto bytes = Engine::AtomicFile::Read(file);
    if (!bytes)
        return Engine::StoreStatus::Failure("settings: " + bytes.Error());
    // The false argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // next.
    auto root = nlohmann::json::parse(bytes.Value(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return Engine::StoreStatus::Failure("settings: " + file.string() + " is not a JSON object");

    std::string wrongMembers;
    auto text = [&](const char* name, std::string& target) {
        if (!root.contains(name))
            return;
        if (root[name].is_string())
            target = root[name].get<std::string>();
        else
            wrongMembers += std::string(wrongMembers.empty() ? "" : ", ") + name;
    };
    Values v = _values;
    text("AdSdkKey", v.AdSdkKey);
    text("AdBannerId", v.AdBannerId);
    text("AdInterstitialId", v.AdInterstitialId);
    text("AdRewardId", v.AdRewardId);
    text("AttributionApiKey", v.AttributionApiKey);
    text("TermsUrl", v.TermsUrl);
    text("PrivacyPolicyUrl", v.PrivacyPolicyUrl);
    text("MasterHostRoot", v.MasterHostRoot);
    if (root.contains("MasterScrambleByte")) {
        const auto& b = root["MasterScrambleByte"];
        // 255 is accepted; 256, -1, 2.0 and "7" are reported and the old value stays.
        if (b.is_number_integer() && b.get<long long>() >= 0 && b.get<long long>() <= 255)
            v.MasterScrambleByte = b.get<int>();
        else
            wrongMembers += std::string(wrongMembers.empty() ? "" : ", ") + "MasterScrambleByte";
    }
    // Runs even with wrong members listed, so one bad entry does not block the valid ones.
    _values = std::move(v);
    if (!wrongMembers.empty())
        return Engine::StoreStatus::Failure("settings: wrong type, kept the build values: " + wrongMembers);
    return Engine::StoreStatus::Success();
}
