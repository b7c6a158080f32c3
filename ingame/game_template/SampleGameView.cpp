#include "ingame/game_template/SampleGameView.h"

#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"

namespace SampleGameEngine {

void SampleGameView::Init() {
    if (auto* b = _gameClearBtn.Get())
        b->OnClickAsObservable().Subscribe([this](Engine::Unit) { OnClickClearBtn.OnNext(0); }).AddTo(this);
    if (auto* b = _gameFailBtn.Get())
        b->OnClickAsObservable().Subscribe([this](Engine::Unit) { OnClickFailBtn.OnNext(0); }).AddTo(this);
}

} // namespace SampleGameEngine
