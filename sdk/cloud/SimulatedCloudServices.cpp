/*
 * Simulates the cloud service with in-memory maps and delayed answers. A successful fetch copies
 * the controls' remote values into a waiting slot, and activation moves them into the active map,
 * where GetString finds them ahead of the defaults. The callback methods bind their answers to the
 * caller's owner. The dependency status is settled at the call, the fetch outcome only at the
 * answer.
 */
#include "sdk/cloud/SimulatedCloudServices.h"

#include <random>

#include "sdk/Services.h"

namespace Sdk {

const char* ToString(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available:
        return "Available";
    case DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case DependencyStatus::UnavailableUpdateRequired:
        return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableOther:
        return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

const char* ToString(FetchStatus status) {
    switch (status) {
    case FetchStatus::Success:
        return "Success";
    case FetchStatus::Failure:
        return "Failure";
    case FetchStatus::Throttled:
        return "Throttled";
    }
    return "?";
}

void SimulatedCloudServices::CheckAndFixDependencies(Engine::LifeRef owner,
                                                     std::function<void(DependencyStatus)> onDone) {
    _log.Add("CheckAndFixDependencies");
    // The status is copied now, so changing the controls before the answer arrives does not alter
    // it.
    _answers.Post(owner, _controls.DependencyDelay,
                  [status = _controls.Dependencies, onDone = std::move(onDone)] { onDone(status); });
}

void SimulatedCloudServices::SetDefaults(const std::map<std::string, std::string>& defaults) {
    std::vector<std::string> args;
    for (auto& [k, v] : defaults)
        args.push_back(k + "=" + v);
    _log.Add("SetDefaults", std::move(args));
    // Replaces the whole set: a key from an earlier call that is missing here loses its default.
    _defaults = defaults;
}

void SimulatedCloudServices::Fetch(std::int64_t cacheAgeSeconds, Engine::LifeRef owner,
                                   std::function<void(FetchStatus)> onDone) {
    _log.Add("Fetch", {std::to_string(cacheAgeSeconds)});
    _answers.Post(owner, _controls.FetchDelay, [this, onDone = std::move(onDone)] {
        // The outcome is read when the answer comes, so a network lost meanwhile fails the fetch.
        FetchStatus status = DeviceIsOnline() ? _controls.Fetch : FetchStatus::Failure;
        // A failed or throttled fetch leaves an earlier result that still awaits activation in
        // place.
        if (status == FetchStatus::Success)
            _fetched = _controls.Remote;
        onDone(status);
    });
}

void SimulatedCloudServices::Activate(Engine::LifeRef owner, std::function<void()> onDone) {
    _log.Add("Activate");
    _answers.Post(owner, _controls.ActivateDelay, [this, onDone = std::move(onDone)] {
        // With nothing fetched since the last activation the active values stay as they are, and
        // onDone still runs.
        if (_fetched) {
            // The map is replaced, not merged, so a key absent from the latest fetch falls back to
            // its default.
            _active = std::move(*_fetched);
            // A moved-from optional still holds a value; without the reset a second Activate would
            // overwrite the active values with the emptied-out map.
            _fetched.reset();
        }
        onDone();
    });
}

std::string SimulatedCloudServices::GetString(const std::string& key) {
    _log.Add("GetString", {key});
    // A key whose active value is an empty string counts as found, so its default is not used.
    if (auto it = _active.find(key); it != _active.end())
        return it->second;
    if (auto it = _defaults.find(key); it != _defaults.end())
        return it->second;
    return "";
}

void SimulatedCloudServices::GetInstallationToken(Engine::LifeRef owner,
                                                  std::function<void(const std::string&)> onDone) {
    _log.Add("GetInstallationToken");
    // Generated on the first request and then kept, so later calls on this object answer with the
    // same 32 hex digits.
    if (_token.empty()) {
        std::random_device rd;
        const char* digits = "0123456789abcdef";
        for (int i = 0; i < 32; ++i)
            _token += digits[rd() % 16];
    }
    _answers.Post(owner, _controls.TokenDelay,
                  [token = _token, onDone = std::move(onDone)] { onDone(token); });
}

void SimulatedCloudServices::LogEvent(const std::string& name) {
    _log.Add("LogEvent", {name});
    _events.push_back(name);
}

void SimulatedCloudServices::SetUserProperty(const std::string& name, const std::string& value) {
    _log.Add("SetUserProperty", {name, value});
    _userProperties[name] = value;
}

} // namespace Sdk
