/*
 * Answers tracking calls from the settings in _controls and logs each call first, so a test can
 * steer the replies and then read what was asked. Requests go through the answer queue, and an
 * answered one changes the status that later calls return.
 */
#include "sdk/tracking/SimulatedTrackingAuthorization.h"

namespace Sdk {

std::string SimulatedTrackingAuthorization::AuthorizationStatus() {
    _log.Add("AuthorizationStatus");
    return _controls.Status;
}

void SimulatedTrackingAuthorization::RequestAuthorization(
    Engine::LifeRef owner, std::function<void(const std::string& status)> onFinished) {
    _log.Add("RequestAuthorization");
    // The request is already logged here, but without a callback the status stays unchanged too.
    if (_controls.AnswerNever || !onFinished)
        return;
    _answers.Post(owner, _controls.AnswerDelay, [this, onFinished = std::move(onFinished)] {
        // The answer is read when it is given, as the user's choice would be.
        _controls.Status = _controls.Answer;
        // A local copy keeps the text stable if the callback changes the controls.
        const std::string answer = _controls.Answer;
        onFinished(answer);
    });
}

std::string SimulatedTrackingAuthorization::TrackingId() {
    _log.Add("TrackingId");
    return _controls.TrackingId;
}

float SimulatedTrackingAuthorization::OsVersion() {
    _log.Add("OsVersion");
    return _controls.OsVersion;
}

bool SimulatedTrackingAuthorization::OpenTrackingSettings() {
    _log.Add("OpenTrackingSettings");
    return _controls.HasSettingsPage;
}

} // namespace Sdk
