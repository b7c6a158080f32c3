#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"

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
    void WireButtons() {
        Wire(_gameClearBtn, OnClickClearBtn);
        Wire(_gameFailBtn, OnClickFailBtn);
    }

private:
    void Wire(const Engine::WeakRef<Engine::Button>& button, Engine::Rx::Subject<int>& subject) {
        if (auto* b = button.Get())
            b->OnClickAsObservable().Subscribe([&subject](Engine::Unit) { subject.OnNext(0); }).AddTo(this);
    }
};

} // namespace ProjectName::InGame
