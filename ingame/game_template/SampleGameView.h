#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Subject.h"

namespace Engine {
class Button;
}

namespace SampleGameEngine {

// The template's two buttons: clear and fail the game.
class SampleGameView : public Engine::Component {
public:
    Engine::WeakRef<Engine::Button> _gameClearBtn;
    Engine::WeakRef<Engine::Button> _gameFailBtn;
    // Each fires 0 on a click of its button.
    Engine::Rx::Subject<int> OnClickClearBtn;
    Engine::Rx::Subject<int> OnClickFailBtn;

    // Forwards the buttons' clicks to the subjects for as long as this view lives.
    void Init();
};

} // namespace SampleGameEngine
