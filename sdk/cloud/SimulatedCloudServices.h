/*
 * Declares the simulated cloud service and the controls that script its outcomes and delays. A
 * change to the remote values reaches GetString only after a successful Fetch and then an Activate
 * have both been answered. Delays are read when a call is made, so later edits do not move an
 * answer already on its way.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/cloud/ICloudServices.h"
#include "sdk/core/AnswerQueue.h"
#include "sdk/core/CallLog.h"

namespace Sdk {

struct CloudControls {
    DependencyStatus Dependencies = DependencyStatus::Available;
    FetchStatus Fetch = FetchStatus::Success;  // while the device is offline every fetch fails
    std::map<std::string, std::string> Remote; // what a successful fetch brings
    double DependencyDelay = 0.2;
    // In seconds, like the other delays. With these defaults an Activate called straight after
    // Fetch is due first (0.1 against 0.3) and finds nothing new, so it belongs in the fetch
    // callback.
    double FetchDelay = 0.3;
    double ActivateDelay = 0.1;
    double TokenDelay = 0.1;
};

class SimulatedCloudServices final : public ICloudServices {
public:
    using Interface = ICloudServices;

    void CheckAndFixDependencies(Engine::LifeRef owner,
                                 std::function<void(DependencyStatus)> onDone) override;
    void SetDefaults(const std::map<std::string, std::string>& defaults) override;
    void Fetch(std::int64_t cacheAgeSeconds, Engine::LifeRef owner,
               std::function<void(FetchStatus)> onDone) override;
    void Activate(Engine::LifeRef owner, std::function<void()> onDone) override;
    std::string GetString(const std::string& key) override;
    void GetInstallationToken(Engine::LifeRef owner, std::function<void(const std::string&)> onDone) override;
    void LogEvent(const std::string& name) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    CloudControls& Controls() { return _controls; }

    const CallLog& Log() const { return _log; }
    const std::vector<std::string>& Events() const { return _events; }
    const std::map<std::string, std::string>& UserProperties() const { return _userProperties; }
    // Leaves out the defaults and any fetched values not yet activated.
    const std::map<std::string, std::string>& ActiveValues() const { return _active; }

private:
    CloudControls _controls;
    CallLog _log{"Sdk.Cloud"};
    AnswerQueue _answers;
    std::map<std::string, std::string> _defaults;
    // Unset means there is nothing to activate; a fetched but empty map is different, as
    // activating it clears the active values.
    std::optional<std::map<std::string, std::string>> _fetched;
    std::map<std::string, std::string> _active;
    std::vector<std::string> _events;
    std::map<std::string, std::string> _userProperties;
    std::string _token;
};

} // namespace Sdk
