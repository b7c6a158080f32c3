#pragma once

#include <string>

#include "sdk/core/AnswerQueue.h"
#include "sdk/core/CallLog.h"
#include "sdk/tracking/ITrackingAuthorization.h"

namespace Sdk {

// By default the answers of a platform without a tracking prompt: authorised, no identifier, version 0 and
// no settings page.
struct TrackingControls {
    std::string Status = "AUTHORIZED";
    // What a request answers with; the status takes it once answered.
    std::string Answer = "AUTHORIZED";
    double AnswerDelay = 0.0; // seconds; 0 answers on the next frame
    bool AnswerNever = false;
    std::string TrackingId;
    float OsVersion = 0.0f;
    bool HasSettingsPage = false;
};

class SimulatedTrackingAuthorization final : public ITrackingAuthorization {
public:
    using Interface = ITrackingAuthorization;

    std::string AuthorizationStatus() override;
    void RequestAuthorization(Engine::LifeRef owner,
                              std::function<void(const std::string& status)> onFinished) override;
    std::string TrackingId() override;
    float OsVersion() override;
    bool OpenTrackingSettings() override;

    TrackingControls& Controls() { return _controls; }
    const CallLog& Log() const { return _log; }

private:
    TrackingControls _controls;
    CallLog _log{"Sdk.Tracking"};
    AnswerQueue _answers;
};

} // namespace Sdk
