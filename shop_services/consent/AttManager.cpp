/*
 * Translates the platform's tracking-authorisation answers into AttStatus and publishes them to
 * subscribers. OnAttRequest starts a request, and its answer comes back through
 * OnRequestAuthorizationFinished, which stores the status before publishing it. GetAttStatus asks
 * the platform directly and leaves the stored status alone, so the two can differ.
 */
#include "shop_services/consent/AttManager.h"

#include "app/log/DebugLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "sdk/Services.h"
#include "sdk/tracking/ITrackingAuthorization.h"

std::optional<AttStatus> ParseAttStatus(std::string_view name) {
    // Compares against ToString, so both directions share one spelling. A new status must be added
    // to this list as well, or its name will not parse.
    for (auto status : {AttStatus::AUTHORIZED, AttStatus::DENIED, AttStatus::OTHER})
        if (name == ToString(status))
            return status;
    return std::nullopt;
}

const char* ToString(AttStatus status) {
    switch (status) {
    case AttStatus::AUTHORIZED:
        return "AUTHORIZED";
    case AttStatus::DENIED:
        return "DENIED";
    case AttStatus::OTHER:
        return "OTHER";
    }
    return "?";
}

void AttManager::RegisterTemplate(Engine::Runtime& runtime) {
    runtime.GetResources().RegisterTemplate(
        ResourcePath(), [](Engine::GameObject& root) { root.AddComponent<AttManager>(); });
}

AttStatus AttManager::GetAttStatus() const {
    const std::string name = Sdk::Services::Tracking().AuthorizationStatus();
    if (auto status = ParseAttStatus(name))
        return *status;
    // An unknown name still yields a status here because the caller needs a value; the request
    // path below drops such an answer instead.
    DebugLog::LogError("tracking: the platform reports an unknown status; read as OTHER");
    return AttStatus::OTHER;
}

Engine::Routine AttManager::ShowAttPopup() {
    co_await Engine::NextFrame();
}

void AttManager::OnAttRequest() {
    // The answer comes later, so the callback holds a weak reference and does nothing if the
    // manager has gone.
    Engine::WeakRef<AttManager> self = Engine::RefOf(this);
    Sdk::Services::Tracking().RequestAuthorization(_life.Ref(), [self](const std::string& status) {
        if (auto* me = self.Get())
            me->OnRequestAuthorizationFinished(status);
    });
}

void AttManager::OnRequestAuthorizationFinished(const std::string& status) {
    auto parsed = ParseAttStatus(status);
    // Leaving here keeps the previously stored status and tells subscribers nothing.
    if (!parsed) {
        DebugLog::LogError("tracking: the authorisation answer names no known status: " + status);
        return;
    }
    _attStatus = *parsed;
    // Stored first, so a subscriber that calls LastAnsweredStatus sees the new value. DENIED and
    // OTHER are published with the flag false.
    _attPopupSubject.OnNext(AttStatusDto(*parsed, *parsed == AttStatus::AUTHORIZED));
}

std::string AttManager::GetIdfa() const {
    return Sdk::Services::Tracking().TrackingId();
}

void AttManager::OpenTrackingSettings() {
    // The flag is raised only when the platform reports that it opened the settings.
    if (Sdk::Services::Tracking().OpenTrackingSettings())
        _isOpenTrackingSettings = true;
}

float AttManager::GetIosVersion() const {
    return Sdk::Services::Tracking().OsVersion();
}

void AttManager::OnApplicationPause(bool paused) {
    // Only the resume call clears the flag; the pause on leaving for the settings must not.
    if (!paused && _isOpenTrackingSettings)
        _isOpenTrackingSettings = false;
}

void AttManager::OnDestroy() {
    // Killed before the stream completes, so that no late platform answer is published on a
    // finished subject.
    _life.Kill();
    _attPopupSubject.OnCompleted();
}
