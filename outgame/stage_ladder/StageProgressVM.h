#pragma once

#include <functional>
#include <vector>

#include "app/mvvm/VM.h"
#include "engine/async/Task.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"
#include "outgame/stage_ladder/StageProgressModel.h"

namespace Engine {
class RectTransform;
class ScrollRect;
class Transform;
} // namespace Engine

namespace Kel::StageProgress {

class PlayBtn;
class StageProgressCellView;

// The ladder: cells from the bottom up (the first stage of the window lowest), the cleared ones behind a
// filled line, scrolled so the current stage sits above the play button.
class StageProgressVM : public Shared::MVVM::VM<StageProgressModel> {
public:
    Engine::WeakRef<Engine::ScrollRect> _scroller;
    Engine::WeakRef<Engine::RectTransform> _cellRoot;
    std::function<StageProgressCellView*(Engine::Transform*)> _cellTemplate;
    float _cellStep = 130.0f;
    int _beforePaddingBtm = 200;
    int _afterPaddingBtm = -200;
    int _paddingTop = 60;
    int _btnMergin = 300;
    Engine::WeakRef<Engine::RectTransform> _clearline;
    Engine::WeakRef<Engine::RectTransform> _unlockLine;
    float _cellAppearTweenDelay = 0.04f;
    float _progressOffset = -260.0f;
    float _progressDur = 0.6f;
    float _progressDelay = 0.2f;
    Engine::WeakRef<PlayBtn> _playBtn;

    void Init(std::shared_ptr<StageProgressModel> model) override;
    Engine::Task<void> UpdateLayout(Engine::CancellationToken token);
    PlayBtn* GetPlayBtn() const { return _playBtn.Get(); }
    const std::vector<Engine::WeakRef<StageProgressCellView>>& Cells() const { return _cells; }
    // The content's y that puts the current cell in place.
    float TargetScrollY() const;

private:
    void AdjustLine();
    Engine::Task<void> AdjustScrollPos(bool animated, Engine::CancellationToken token);
    std::vector<Engine::WeakRef<StageProgressCellView>> _cells;
    Engine::Tween _scrollTween;
};

} // namespace Kel::StageProgress
