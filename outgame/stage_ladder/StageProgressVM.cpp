/*
 * Creates the ladder's cells from the model, lays them out and scrolls to the current stage. Init
 * makes the cells and starts the button's shine; UpdateLayout, which the caller runs separately,
 * waits a frame, then sizes the content, places the cells, stretches the two lines and sets or
 * animates the scroll. The lines and the scroll read positions that the earlier steps wrote, so
 * the order matters.
 */
#include "outgame/stage_ladder/StageProgressVM.h"

#include <algorithm>

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "outgame/stage_ladder/PlayBtn.h"
#include "outgame/stage_ladder/StageProgressCellView.h"

namespace Kel::StageProgress {

void StageProgressVM::Init(std::shared_ptr<StageProgressModel> model) {
    VM::Init(model);
    auto* parent = _cellRoot.Get() ? &_cellRoot.Get()->GetTransform() : &GetTransform();
    if (_cellTemplate)
        for (const auto& data : model->Datas) {
            auto* cell = _cellTemplate(parent);
            if (!cell)
                continue;
            cell->Init(data);
            // Has to follow the cell's Init, as SetVisible ignores a cell without data. With the
            // animation on, cells stay hidden until UpdateLayout shows them.
            cell->SetVisible(!model->IsPlayAnim);
            _cells.push_back(Engine::RefOf(cell));
        }
    if (auto* play = _playBtn.Get())
        play->PlayShinyEffect();
}

float StageProgressVM::TargetScrollY() const {
    const auto& model = GetModel();
    auto* scroller = _scroller.Get();
    if (!model || !scroller || model->CurrentDataIndex >= static_cast<int>(_cells.size()))
        return 0.0f;
    auto* current = _cells[static_cast<std::size_t>(model->CurrentDataIndex)].Get();
    auto* viewport = scroller->Viewport();
    auto* content = scroller->Content();
    if (!current || !viewport || !content)
        return 0.0f;
    const float cellY = current->GetGameObject().GetComponent<Engine::RectTransform>()->AnchoredPosition().y;
    // Puts the current cell's centre 300 above the viewport's lower edge: a cell at y -2595 in a
    // viewport 1000 high gives 2595 - 1000 + 300 = 1895.
    const float target = -cellY - viewport->Size().y + static_cast<float>(_btnMergin);
    // Stops at the content's ends. The inner max keeps the upper bound from going below 0 when the
    // content is shorter than the viewport, since std::clamp needs its bounds in order.
    return std::clamp(target, 0.0f, std::max(0.0f, content->Size().y - viewport->Size().y));
}

Engine::Task<void> StageProgressVM::UpdateLayout(Engine::CancellationToken token) {
    // The object may be destroyed during the wait, so the weak reference is taken before it and
    // tested before any member is touched.
    auto self = Engine::RefOf(this);
    co_await Engine::Async::NextFrame();
    if (token.IsCancellationRequested() || !self.Get())
        co_return;
    const auto model = GetModel();
    auto* content = _cellRoot.Get();
    if (!model || !content)
        co_return;
    // Cells from the bottom up; before five cleared stages the ladder keeps room below the first one.
    const int count = static_cast<int>(_cells.size());
    const float bottom =
        static_cast<float>(model->CurrentDataIndex < StageProgressModel::PREV_STAGE_COUNT ? _beforePaddingBtm
                                                                                          : _afterPaddingBtm);
    // A negative padding adds nothing: with -200, 25 cells give 60 + 130 * 25 = 3310.
    const float height =
        static_cast<float>(_paddingTop) + _cellStep * static_cast<float>(count) + std::max(0.0f, bottom);
    content->SetSizeDelta({content->SizeDelta().x, height});
    for (int i = 0; i < count; ++i)
        if (auto* cell = _cells[static_cast<std::size_t>(i)].Get()) {
            auto* rt = cell->GetGameObject().GetComponent<Engine::RectTransform>();
            // Measured down from the top to the cell's centre: of 25 cells the first sits at -(60
            // + 130 * 24.5) = -3245 and the last at -125.
            rt->SetAnchoredPosition({0.0f, -(static_cast<float>(_paddingTop) +
                                             _cellStep * (static_cast<float>(count - i) - 0.5f))});
        }
    AdjustLine();
    if (model->IsPlayAnim) {
        float delay = 0.0f;
        for (auto& ref : _cells) {
            auto* cell = ref.Get();
            if (!cell || !cell->Enable())
                continue;
            if (cell->IsClearedStage()) {
                cell->SetVisible(true);
                continue;
            }
            cell->PlayShowAnim(delay);
            // Only cells that animate add to the delay: the current one starts at 0, the next at
            // 0.04, then 0.08.
            delay += _cellAppearTweenDelay;
        }
    }
    co_await AdjustScrollPos(model->IsPlayProgressAnim, token);
}

void StageProgressVM::AdjustLine() {
    const auto& model = GetModel();
    const int index = model->CurrentDataIndex;
    if (index >= static_cast<int>(_cells.size()) || _cells.empty())
        return;
    auto* first = _cells.front().Get();
    auto* current = _cells[static_cast<std::size_t>(index)].Get();
    if (!first || !current)
        return;
    const float firstY = first->GetGameObject().GetComponent<Engine::RectTransform>()->AnchoredPosition().y;
    const float currentY =
        current->GetGameObject().GetComponent<Engine::RectTransform>()->AnchoredPosition().y;
    if (auto* line = _clearline.Get()) {
        line->SetAnchoredPosition({line->AnchoredPosition().x, firstY});
        // The distance between the centres of the first and the current cell: 130 * 5 = 650 for
        // index 5.
        line->SetSizeDelta({line->SizeDelta().x, _cellStep * static_cast<float>(index)});
    }
    if (auto* line = _unlockLine.Get()) {
        line->SetAnchoredPosition({line->AnchoredPosition().x, currentY});
        // Reaches from the current cell's centre to the top padding: y -2595 gives 2595 - 60 =
        // 2535.
        line->SetSizeDelta(
            {line->SizeDelta().x, std::max(0.0f, -currentY - static_cast<float>(_paddingTop))});
    }
}

Engine::Task<void> StageProgressVM::AdjustScrollPos(bool animated, Engine::CancellationToken token) {
    auto* scroller = _scroller.Get();
    auto* content = scroller ? scroller->Content() : nullptr;
    if (!content)
        co_return;
    const float target = TargetScrollY();
    if (!animated) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, target});
        co_return;
    }
    scroller->SetEnabled(false);
    // Set before the tween so that the content already waits here during the delay: 1635 for a
    // target of 1895.
    content->SetAnchoredPosition({content->AnchoredPosition().x, target + _progressOffset});
    auto contentRef = Engine::RefOf(content);
    // Shared with the tween's callbacks. Completion and kill both set it, since a killed tween
    // would otherwise leave the wait below without an end.
    auto done = std::make_shared<bool>(false);
    _scrollTween =
        Engine::Tweens::To<float>(
            [contentRef] { return contentRef.Get() ? contentRef.Get()->AnchoredPosition().y : 0.0f; },
            [contentRef](float y) {
                if (auto* c = contentRef.Get())
                    c->SetAnchoredPosition({c->AnchoredPosition().x, y});
            },
            target, _progressDur)
            .SetDelay(_progressDelay)
            .SetEase(Engine::Ease::OutCubic)
            .SetLink(&scroller->GetGameObject())
            .OnComplete([done] { *done = true; })
            .OnKill([done] { *done = true; });
    auto finished = [done] { return *done; };
    co_await Engine::Async::WaitUntil(finished);
    if (token.IsCancellationRequested())
        co_return;
    if (auto* s = _scroller.Get())
        s->SetEnabled(true);
}

} // namespace Kel::StageProgress
