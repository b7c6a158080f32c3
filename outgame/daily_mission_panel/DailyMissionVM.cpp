/*
 * Drives the panel from a filled DailyMissionModel. Init sets the rows, the time and the reward
 * parts to their starting state and hides the panel; PlayShowAnim then reads the model's flags and
 * builds one sequence; PlayHideAnim fades the panel out again. Init has to come first, because the
 * show animation relies on the row count and resting position it records. The callbacks here hold
 * weak references, so a part destroyed midway is skipped.
 */
#include "outgame/daily_mission_panel/DailyMissionVM.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "outgame/daily_mission_panel/DailyMissionCellVM.h"
#include "outgame/daily_mission_panel/RewardIconView.h"
#include "outgame/daily_mission_panel/RewardReciveAnimView.h"
#include "outgame/item_effect/ShineEffect.h"

namespace Kel::DailyMission {

std::string DailyMissionVM::RemainTimeText(std::int64_t seconds) {
    // A negative time (the date line just passed) shows as 00h 00m rather than a negative clock.
    const std::int64_t t = std::max<std::int64_t>(seconds, 0);
    // Hours wrap at 24 and leftover seconds are dropped: 90061 s is 25 h 1 min 1 s and reads "01h
    // 01m".
    const int hour = static_cast<int>(t / 3600 % 24);
    const int minute = static_cast<int>(t / 60 % 60);
    char text[16];
    std::snprintf(text, sizeof text, "%02dh %02dm", hour, minute);
    return text;
}

void DailyMissionVM::Init(std::shared_ptr<DailyMissionModel> model) {
    // PlayShowAnim loops over the same count, so a row that got no model is never animated.
    _cellCount = static_cast<int>(std::min(_cells.size(), model->Cells.size()));
    for (int i = 0; i < _cellCount; ++i)
        if (auto* cell = _cells[i].Get())
            cell->Init(model->Cells[i]);
    SetRemainTime(model->RemainTime);
    if (auto* icon = _rewardIcon.Get())
        icon->Init(false);
    if (auto* display = _rewardReciveAnim.Get())
        display->Init();
    if (auto* root = _root.Get()) {
        // Taken only once: PlayShowAnim moves the panel, and an Init during the slide would
        // otherwise record a shifted place as the resting one.
        if (!_rootPosTaken) {
            _rootPos = root->AnchoredPosition();
            _rootPosTaken = true;
        }
        root->GetGameObject().SetActive(false);
    }
    if (auto* cg = _cg.Get())
        cg->Alpha = 0.0f;
    // Comes last because the model is moved from here; the lines above still read it.
    VM::Init(std::move(model));
}

void DailyMissionVM::SetRemainTime(std::int64_t seconds) {
    if (auto* t = _remainingTimeText.Get())
        t->SetText(RemainTimeText(seconds));
}

Engine::Sequence DailyMissionVM::PlayShowAnim() {
    auto seq = Engine::Tweens::MakeSequence();
    seq.SetLink(&GetGameObject());
    auto* root = _root.Get();
    auto* cg = _cg.Get();
    // The caller still gets a valid sequence, just one with no steps.
    if (!_prop || !root || !cg)
        return seq;
    const auto rootRef = _root;
    const glm::vec2 place = _rootPos;
    root->GetGameObject().SetActive(true);
    // Starts 50 above its place. The alpha is still 0 after Init, so activating the panel first
    // shows nothing yet.
    root->SetAnchoredPosition(place + glm::vec2(0.0f, 50.0f));
    seq.Append(Engine::Tweens::Fade(*cg, 1.0f, 0.3f));
    auto slide = Engine::Tweens::To<glm::vec2>(
        [rootRef, place] {
            auto* r = rootRef.Get();
            return r ? r->AnchoredPosition() : place;
        },
        [rootRef](glm::vec2 v) {
            if (auto* r = rootRef.Get())
                r->SetAnchoredPosition(v);
        },
        place, 0.3f);
    slide.SetEase(Engine::Ease::OutBack).SetLink(root);
    seq.Join(slide);

    // Asked now, while the sequence is built, not when the callback runs.
    if (_prop->IsReceiveTodayReward()) {
        auto shine = _shinyEffect;
        seq.AppendCallback([shine] {
            if (auto* s = shine.Get())
                s->Play();
        });
    }
    if (_prop->HasUpdate) {
        seq.AppendInterval(0.3f);
        bool first = true;
        for (int i = 0; i < _cellCount; ++i) {
            auto* cell = _cells[i].Get();
            if (!cell)
                continue;
            auto update = cell->PlayUpdateAnim();
            // The first live row is appended after the pause and the others join it, so all rows
            // count up together. A missing first row passes the role on to the next.
            if (first)
                seq.Append(update);
            else
                seq.Join(update);
            first = false;
        }
        seq.AppendInterval(0.6f);
    }
    if (_prop->IsPlayReciveRewardAnim) {
        if (auto* icon = _rewardIcon.Get())
            seq.Append(icon->PlayOpenAnim());
        if (auto* display = _rewardReciveAnim.Get()) {
            // This call makes the thumbnails and activates the display at once, long before its
            // turn in the sequence; the alpha of 0 from Init keeps it unseen until then.
            seq.Append(display->PlayShowAnim(_prop->Rewards));
            seq.AppendInterval(0.5f);
            auto ref = _rewardReciveAnim;
            seq.AppendCallback([ref] {
                if (auto* d = ref.Get())
                    d->SetActive(false);
            });
        }
    }
    return seq;
}

Engine::Tween DailyMissionVM::PlayHideAnim() {
    auto* cg = _cg.Get();
    if (!cg)
        return {};
    auto rootRef = _root;
    // Switched off only once the fade is complete, or the panel would vanish at once.
    return Engine::Tweens::Fade(*cg, 0.0f, 0.3f).OnComplete([rootRef] {
        if (auto* r = rootRef.Get())
            r->GetGameObject().SetActive(false);
    });
}

} // namespace Kel::DailyMission
