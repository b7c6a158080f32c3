#include "ingame/game_state/GameView.h"

#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"

namespace ProjectName::InGame {

void GameView::WireButtons() {
    Wire(_gameClearBtn, OnClickClearBtn);
    Wire(_gameFailBtn, OnClickFailBtn);
}

void GameView::Wire(const Engine::WeakRef<Engine::Button>& button, Engine::Rx::Subject<int>& subject) {
    if (auto* b = button.Get())
        b->OnClickAsObservable().Subscribe([&subject](Engine::Unit) { subject.OnNext(0); }).AddTo(this);
}

} // namespace ProjectName::InGame
