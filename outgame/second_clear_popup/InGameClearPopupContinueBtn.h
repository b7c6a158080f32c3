#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Vorn::InGame {

// The clear popup's continue button, in a normal or a hard look.
class InGameClearPopupContinueBtn : public Engine::Component {
public:
    Engine::WeakRef<Engine::RectTransform> _btnRoot;
    Engine::WeakRef<Engine::Button> _btn;
    Engine::WeakRef<Engine::CanvasGroup> _normalArea;
    Engine::WeakRef<Engine::CanvasGroup> _hardArea;

    // The hard look when the next stage is hard, else the normal one.
    void Init(bool isHard);
    void SetActive(bool active);
    Engine::Rx::Observable<Engine::Unit> OnClickAsObservable();
    Engine::RectTransform* BtnRoot() const { return _btnRoot.Get(); }

private:
    Engine::Rx::Subject<Engine::Unit> _noClicks; // the stream of a template without its button
};

} // namespace Vorn::InGame
