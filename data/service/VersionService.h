#pragma once

#include <string>
#include <string_view>

#include "app/mvvm/Singleton.h"

namespace Shared::Database::Version {
struct ReleasedMasterDTO;
struct VersionInfoDTO;
} // namespace Shared::Database::Version

// Answers the version questions of the master load and the forced-update check from the version master.
class VersionService : public Shared::Singleton<VersionService> {
public:
    // The released-master row of the installed app version, else the last row; null without rows.
    const Shared::Database::Version::ReleasedMasterDTO* GetReleasedMasterEntity() const;
    // That row's android_master_version (0 without a row).
    int GetGameMasterVersion() const;
    // The installed version differs from the one seen at the previous start.
    bool IsAppVersionUp() const;
    // The stored game master is older than the released one.
    bool IsLocalGameMasterVersionOld() const;
    bool ShouldUpdateGameMaster() const;
    // Records a new app version (and lets the review prompt ask again).
    void RefreshAppVersion();
    // The installed app is older than min_version_android; a minimum that is not a plain major.minor.patch
    // version ("", "null", "1.0.0 ") is no minimum.
    bool IsForceUpdateAppVersion() const;
    std::string ForceUpdateLink() const;

    // A released app version as it may stand in an address: numbers joined by single dots ("1.2.0").
    // Anything else in a downloaded version file ("../", "?", "/", spaces, empty) is refused.
    static bool IsAddressSafeVersion(std::string_view text);

private:
    friend class Shared::Singleton<VersionService>;
    VersionService() = default;
    const Shared::Database::Version::VersionInfoDTO* _versionInfo() const;
};
