#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/mvvm/SingletonComponent.h"
#include "engine/async/Routine.h"
#include "engine/core/Life.h"
#include "engine/rx/Subject.h"

namespace Engine {
class Runtime;
}

enum class AttStatus { AUTHORIZED = 0, DENIED = 1, OTHER = 2 };

// The member named exactly so (case-sensitive); nullopt for any other text.
std::optional<AttStatus> ParseAttStatus(std::string_view name);
const char* ToString(AttStatus status);

struct AttStatusDto {
    AttStatus attStatus = AttStatus::OTHER;
    bool isAuthorizationTriggered = false;
    AttStatusDto(AttStatus status, bool triggered) : attStatus(status), isAuthorizationTriggered(triggered) {}
};

// The tracking-authorisation manager over the platform's tracking service: one kept across scene loads,
// made from its template by the first I() when no scene holds one. On a platform without a tracking prompt
// the service answers "authorised" with no identifier.
class AttManager : public Shared::AttSingletonComponent<AttManager> {
public:
    static constexpr const char* ResourcePath() { return "Prefabs/AttManager"; }
    static void RegisterTemplate(Engine::Runtime& runtime);

    // One record per status the platform answered with.
    Engine::Rx::Observable<AttStatusDto> AttPopupAsObservable() const {
        return _attPopupSubject.AsObservable();
    }
    // The platform's status now; OTHER (logged) when it names no status this game knows.
    AttStatus GetAttStatus() const;
    // The last status answered through OnRequestAuthorizationFinished; AUTHORIZED before any.
    AttStatus LastAnsweredStatus() const { return _attStatus; }
    // Waits one frame: the platform shows no prompt of its own here.
    Engine::Routine ShowAttPopup();
    // Asks the platform; its answer (on a later frame) goes to OnRequestAuthorizationFinished.
    void OnAttRequest();
    // Parses the status name, keeps it and publishes it, triggered exactly when AUTHORIZED; a name that is
    // no status publishes nothing.
    void OnRequestAuthorizationFinished(const std::string& status);
    std::string GetIdfa() const;
    // Opens the platform's tracking settings where it has them; the flag clears when the app comes back.
    void OpenTrackingSettings();
    bool IsOpenTrackingSettings() const { return _isOpenTrackingSettings; }
    float GetIosVersion() const;

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    AttStatus _attStatus = AttStatus::AUTHORIZED;
    bool _isOpenTrackingSettings = false;
    Engine::Rx::Subject<AttStatusDto> _attPopupSubject;
    // Platform answers after this manager has gone reach nothing.
    Engine::LifeOwner _life;
};
