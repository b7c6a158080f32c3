#pragma once

#include <filesystem>
#include <string>

#include "app/mvvm/Singleton.h"
#include "engine/storage/StoreResult.h"

// The one source of client keys and addresses: build settings with development defaults
// (cmake/Settings.cmake), overridden by a JSON settings file. The file is the path in $KEL_SETTINGS_FILE,
// else "settings.json" in the persistent data folder; its members are the names below ("AdSdkKey": "...",
// ...), each optional. Values are secrets or deployment facts: nothing here logs them, and errors name the
// member, never its value.
class AppSettings : public Shared::Singleton<AppSettings> {
public:
    static constexpr const char* FileEnvVar = "KEL_SETTINGS_FILE";
    static constexpr const char* FileName = "settings.json";

    struct Values {
        std::string AdSdkKey;   // ad-mediation SDK key
        std::string AdBannerId; // ad unit ids
        std::string AdInterstitialId;
        std::string AdRewardId;
        std::string AttributionApiKey; // install-attribution API key
        std::string TermsUrl;          // terms page
        std::string PrivacyPolicyUrl;  // privacy page
        std::string MasterHostRoot;    // master-data host root, ending in "/"
        int MasterScrambleByte = 0;    // scramble byte of the master-data files (0..255)
    };

    // The values compiled in from the build settings.
    static Values BuildDefaults();
    // The app version name compiled in (KEL_APP_VERSION).
    static const std::string& BuildAppVersion();

    // Where the override file is looked for now (the environment variable, else the persistent folder);
    // empty when neither is known.
    static std::filesystem::path OverrideFilePath();

    // Build defaults, then the override file when there is one (errors kept in LastLoadStatus()).
    AppSettings();

    // Starts again from the build defaults and applies the override file at OverrideFilePath(). A missing
    // file is fine; a damaged one, or a member of the wrong type, is reported and leaves those values at the
    // defaults.
    Engine::StoreStatus Reload();
    Engine::StoreStatus LoadOverrides(const std::filesystem::path& file);
    const Engine::StoreStatus& LastLoadStatus() const { return _lastLoad; }

    const Values& Get() const { return _values; }
    // Tests replace the values outright.
    void Set(Values values) { _values = std::move(values); }

    const std::string& AdSdkKey() const { return _values.AdSdkKey; }
    const std::string& AdBannerId() const { return _values.AdBannerId; }
    const std::string& AdInterstitialId() const { return _values.AdInterstitialId; }
    const std::string& AdRewardId() const { return _values.AdRewardId; }
    const std::string& AttributionApiKey() const { return _values.AttributionApiKey; }
    const std::string& TermsUrl() const { return _values.TermsUrl; }
    const std::string& PrivacyPolicyUrl() const { return _values.PrivacyPolicyUrl; }
    const std::string& MasterHostRoot() const { return _values.MasterHostRoot; }
    int MasterScrambleByte() const { return _values.MasterScrambleByte; }

private:
    Values _values;
    Engine::StoreStatus _lastLoad = Engine::StoreStatus::Success();
};
