#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/core/CallLog.h"
#include "sdk/platform/IPlatform.h"

namespace Sdk {

struct PlatformControls {
    std::optional<std::string> TimeZoneId;    // unset: the engine's setting, else TZ, else the system's zone
    std::optional<std::string> AdvertisingId; // unset: one made at random per run
    std::string AdvertisingIdError;           // set: the advertising id is unavailable
    std::string OsDescription;                // empty: the running system's
    std::string DeviceModel = "Desktop";
    std::optional<std::string> AppVersion; // unset: the engine's app version
    NetworkReachability Reachability = NetworkReachability::Wifi;
};

// The desktop's platform. OpenUrl records every address and hands only http, https and mailto addresses on
// to the engine (which opens them on a desktop); other schemes are refused, since addresses come from
// downloaded data.
class SimulatedPlatform final : public IPlatform {
public:
    using Interface = IPlatform;

    std::string TimeZoneId() override;
    AdvertisingIdResult AdvertisingId() override;
    std::string OsDescription() override;
    std::string DeviceModel() override;
    std::string AppVersion() override;
    void OpenUrl(const std::string& url) override;
    void Quit() override;
    NetworkReachability InternetReachability() override;

    PlatformControls& Controls() { return _controls; }
    void SetReachability(NetworkReachability reachability) { _controls.Reachability = reachability; }

    const CallLog& Log() const { return _log; }
    // Every address asked, the refused ones too.
    const std::vector<std::string>& RequestedUrls() const { return _urls; }
    bool QuitRequested() const { return _quit; }

    // Whether an address may be handed to the desktop.
    static bool IsOpenableUrl(const std::string& url);
    // The zone id from a TZ value or a zoneinfo path ("Europe/Paris" from
    // ":/usr/share/zoneinfo/Europe/Paris").
    static std::string ZoneIdFromPath(const std::string& value);

private:
    static std::string SystemTimeZoneId();

    PlatformControls _controls;
    CallLog _log{"Sdk.Platform"};
    std::vector<std::string> _urls;
    std::string _generatedAdId;
    bool _quit = false;
};

} // namespace Sdk
