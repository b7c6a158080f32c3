#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Life.h"

namespace Sdk {

enum class DependencyStatus { Available, UnavailableMissing, UnavailableUpdateRequired, UnavailableOther };
enum class FetchStatus { Success, Failure, Throttled };
const char* ToString(DependencyStatus status);
const char* ToString(FetchStatus status);

// The cloud analytics and remote-configuration SDK. Every callback answers on a later frame and is dropped
// when its owner has gone.
class ICloudServices {
public:
    virtual ~ICloudServices() = default;

    virtual void CheckAndFixDependencies(Engine::LifeRef owner,
                                         std::function<void(DependencyStatus)> onDone) = 0;
    // Default values that GetString falls back to; takes effect at once (nothing to wait for).
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
    // Fetches the remote values (not yet active); a cache younger than cacheAgeSeconds may be reused.
    virtual void Fetch(std::int64_t cacheAgeSeconds, Engine::LifeRef owner,
                       std::function<void(FetchStatus)> onDone) = 0;
    // Makes the last fetched values the active ones.
    virtual void Activate(Engine::LifeRef owner, std::function<void()> onDone) = 0;
    // The active value of `key`, else its default, else "".
    virtual std::string GetString(const std::string& key) = 0;
    virtual void GetInstallationToken(Engine::LifeRef owner,
                                      std::function<void(const std::string&)> onDone) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace Sdk
