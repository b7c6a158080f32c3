#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Engine {
class Animator;
class Button;
} // namespace Engine

// Base of every popup: Init wires it, Show and Hide play the animator states "Show" and "Hide", and a
// popup counts as hidden when its object goes, however that happens (OnHide fires from its destruction).
class BasePopup : public Engine::Component {
public:
    static inline const std::string SHOW_ANIM_NAME = "Show";
    static inline const std::string HIDE_ANIM_NAME = "Hide";

    // Scene-set; the animator of the popup's own object when left empty.
    Engine::WeakRef<Engine::Animator> _anim;
    // Optional: a click (outside the show and hide animations) fires OnClose and hides the popup.
    Engine::WeakRef<Engine::Button> _closeBtn;
    // A show or hide animation is running.
    bool IsPlaying = false;

    // Bind, then SetEvent. Subclasses' own Init overloads call it first, then fill their texts.
    virtual void Init();
    virtual void Bind() {}
    virtual void SetEvent();
    // "Show", then OnShow.
    virtual void Show();
    // "Hide", then the popup's object is destroyed (which fires OnHide).
    virtual void Hide();

    Engine::Rx::Subject<Engine::Unit>& OnClose() { return _onClose; }
    Engine::Rx::Observable<Engine::Unit> OnShow() const { return _onShow.AsObservable(); }
    Engine::Rx::Observable<Engine::Unit> OnHide() const { return _onHide.AsObservable(); }
    // Completes at the first OnHide.
    Engine::Task<Engine::Unit> WaitUntilHide();

protected:
    void Awake() override;
    void OnDestroy() override;
    // Plays the state; at its end clears IsPlaying, then runs the action.
    void Play(std::string_view stateName, std::function<void()> onEnd);

private:
    Engine::Rx::Subject<Engine::Unit> _onClose;
    Engine::Rx::Subject<Engine::Unit> _onShow;
    Engine::Rx::Subject<Engine::Unit> _onHide;
};
