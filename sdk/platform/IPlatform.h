#pragma once

#include <string>

namespace Sdk {

enum class NetworkReachability { None, Carrier, Wifi };

// The advertising id, or why there is none.
struct AdvertisingIdResult {
    std::string Id;
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

// The platform bridge and app services: device facts, URLs, quit and the network's reachability.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    virtual std::string TimeZoneId() = 0;
    virtual AdvertisingIdResult AdvertisingId() = 0;
    virtual std::string OsDescription() = 0;
    virtual std::string DeviceModel() = 0;
    virtual std::string AppVersion() = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual NetworkReachability InternetReachability() = 0;
};

} // namespace Sdk
