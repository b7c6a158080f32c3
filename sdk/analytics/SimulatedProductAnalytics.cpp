/*
 * Plays the product-analytics service in memory: calls go to a log, while events, dimensions and
 * ad impressions are kept for reading back. Initialize posts the one delayed step, which opens the
 * remote values and tells the subscribers. Until that answer arrives, GetRemoteConfigValue returns
 * the caller's default even for a key the controls hold.
 */
#include "sdk/analytics/SimulatedProductAnalytics.h"

namespace Sdk {

void SimulatedProductAnalytics::Initialize() {
    _log.Add("Initialize");
    // A repeated call is logged but posts no second answer, so the updated event fires at most
    // once per object.
    if (_initialized)
        return;
    _initialized = true;
    if (!_controls.RemoteConfigDelay)
        return;
    _answers.Post(*_controls.RemoteConfigDelay, [this] {
        // Set before Emit so that a listener reading values inside the event already gets the
        // remote ones.
        _ready = true;
        _onUpdated.Emit();
    });
}

void SimulatedProductAnalytics::SubscribeToAdImpressions() {
    _log.Add("SubscribeToAdImpressions");
    _impressions.Subscribe(_log);
}

void SimulatedProductAnalytics::DesignEvent(const std::string& name) {
    _log.Add("DesignEvent", {name});
    _events.push_back({name, std::nullopt});
}

void SimulatedProductAnalytics::DesignEvent(const std::string& name, double value) {
    _log.Add("DesignEvent", {name, LogArg(value)});
    _events.push_back({name, value});
}

void SimulatedProductAnalytics::SetCustomDimension01(const std::string& value) {
    _log.Add("SetCustomDimension01", {value});
    _dimension01 = value;
}

void SimulatedProductAnalytics::SetCustomDimension02(const std::string& value) {
    _log.Add("SetCustomDimension02", {value});
    _dimension02 = value;
}

std::string SimulatedProductAnalytics::GetRemoteConfigValue(const std::string& key,
                                                            const std::string& defaultValue) {
    _log.Add("GetRemoteConfigValue", {key, defaultValue});
    if (!_ready)
        return defaultValue;
    // Looked up in the controls on each call, so an edit made after the ready event shows at once.
    auto it = _controls.RemoteConfig.find(key);
    return it == _controls.RemoteConfig.end() ? defaultValue : it->second;
}

bool SimulatedProductAnalytics::IsRemoteConfigsReady() {
    _log.Add("IsRemoteConfigsReady");
    return _ready;
}

std::string SimulatedProductAnalytics::GetABTestVariantId() {
    _log.Add("GetABTestVariantId");
    return _controls.VariantId;
}

std::vector<std::string> SimulatedProductAnalytics::EventNames() const {
    std::vector<std::string> names;
    for (auto& e : _events)
        names.push_back(e.Name);
    return names;
}

} // namespace Sdk
