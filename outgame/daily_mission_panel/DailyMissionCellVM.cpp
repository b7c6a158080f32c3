/*
 * Shows one mission row in its earlier state, then animates it to the later one. Init must come
 * before PlayUpdateAnim, which reads the model kept there. Each widget reference is tested before
 * use, so a row lacking one still works.
 */
#include "outgame/daily_mission_panel/DailyMissionCellVM.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Kel::DailyMission {

void DailyMissionCellVM::Init(std::shared_ptr<DailyMissionCellModel> model) {
    if (auto* t = _missionTitle.Get())
        t->SetText(model->Title);
    if (auto* t = _progressCountText.Get())
        t->SetText(std::to_string(model->PrevProgressCount()));
    if (auto* t = _clearCountText.Get())
        t->SetText("/" + std::to_string(model->ClearCount));
    SetClear(model->IsClear);
    // Comes last because the move empties the pointer the lines above read.
    VM::Init(std::move(model));
}

void DailyMissionCellVM::SetClear(bool isClear) {
    if (auto* o = _progressInfo.Get())
        o->SetActive(!isClear);
    if (auto* o = _checkIcon.Get())
        o->SetActive(isClear);
}

Engine::Sequence DailyMissionCellVM::PlayUpdateAnim() {
    auto seq = Engine::Tweens::MakeSequence();
    // Ties the sequence to the row's object, so it does not outlive it.
    seq.SetLink(&GetGameObject());
    auto* info = _progressInfo.Get();
    if (!_prop || !_prop->HasProgressCountUpdate || !info)
        return seq;
    auto model = _prop;
    // The callbacks run later, so they hold the model itself but only weak references to the text
    // and the row, tested again when they fire.
    auto text = _progressCountText;
    auto self = Engine::RefOf(this);
    // Grows for 0.2 s, swaps the number at full size, then shrinks for 0.2 s; only after that may
    // the check replace the counts.
    seq.Append(Engine::Tweens::Scale(info->GetTransform(), 1.37f, 0.2f).SetEase(Engine::Ease::OutSine));
    seq.AppendCallback([text, model] {
        if (auto* t = text.Get())
            t->SetText(std::to_string(model->CurrentProgressCount()));
    });
    seq.Append(Engine::Tweens::Scale(info->GetTransform(), 1.0f, 0.2f).SetEase(Engine::Ease::InSine));
    seq.AppendCallback([self, model] {
        if (auto* cell = self.Get())
            cell->SetClear(model->CurrentData && model->CurrentData->IsClear);
    });
    return seq;
}

} // namespace Kel::DailyMission
