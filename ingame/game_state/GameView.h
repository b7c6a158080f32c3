#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Subject.h"

namespace Engine {
class Button;
}

namespace ProjectName::InGame {

// Developer buttons that clear or fail the stage at once; the scene decides whether to show them.
class GameView : public Engine::Component {
public:
    Engine::WeakRef<Engine::Button> _gameClearBtn;
    Engine::WeakRef<Engine::Button> _gameFailBtn;

    // Each fires 0 on a click of its button.
    Engine::Rx::Subject<int> OnClickClearBtn;
    Engine::Rx::Subject<int> OnClickFailBtn;

    // Forwards the buttons' clicks to the subjects, for as long as this view lives.
    void WireButtons();

private:
    void Wire(const Engine::WeakRef<Engine::Button>& button, Engine::Rx::Subject<int>& subject);
};

} // namespace ProjectName::InGame
