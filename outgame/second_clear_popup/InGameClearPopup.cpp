/*
 * Plays the clear popup's reward animation as a chain of stages and opens the buttons for input at
 * its end. Init hands over the models and hides what the stages later reveal, Show starts
 * PlayRewardAnim from the show stream, and each stage is a sequence from _sequenceManager that the
 * routine waits on. The skip button completes the sequence that is running, which lets the routine
 * move on to the next stage. Init must come before Show, because the routine uses _data and
 * _sequenceManager unchecked.
 */
#include "outgame/second_clear_popup/InGameClearPopup.h"

#include <functional>

#include "app/settings/SoundPath.h"
#include "app/sound/KelAudioManager.h"
#include "app/ui/effect/WarpTextEffect.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/daily_mission_panel/DailyMissionVM.h"
#include "outgame/second_clear_popup/InGameClearPopupContinueBtn.h"
#include "outgame/win_streak_badge/WinStreakVM.h"

namespace Vorn::InGame {

void InGameClearPopup::Init(std::shared_ptr<InGameClearPopupData> data,
                            std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak) {
    // Missing data becomes an empty set, so the later reads through _data need no null check.
    _data =
        data ? std::move(data)
             : std::make_shared<InGameClearPopupData>(std::vector<ItemData>{}, false, false, false, false, 0);
    _winStreakModel = std::move(winStreak);
    _sequenceManager = std::make_unique<ProjectName::Common::TweenSequenceManager>(&GetGameObject());
    // The title must be bent before the animator is built: TitleCharAnimator copies the letters'
    // corners in its constructor and scales from that copy, so a later bend would be overwritten.
    // Scale 0 then hides the letters until stage 1.
    if (auto* title = _title.Get()) {
        if (auto* warp = title->GetComponent<Shared::UI::WarpTextEffect>())
            warp->WarpText();
        _titleTween = std::make_unique<TitleCharAnimator>(title);
        _titleTween->SetAllScale(0.0f);
    }
    // The badge needs its model before it can count up.
    if (auto* badge = _winStreak.Get(); badge && _winStreakModel)
        badge->Init(_winStreakModel);
    if (auto* panel = _dailyMission.Get())
        panel->Init(_data->DailyMissionModel);
    if (auto* btn = _continueBtn.Get()) {
        btn->Init(false);
        btn->SetActive(false);
    }
    if (auto* root = _homeBtnRoot.Get())
        root->GetGameObject().SetActive(false);
    // Locked until PlayRewardAnim starts, as there is no stage to complete before that.
    if (auto* skip = _animSkipBtn.Get())
        skip->SetInteractable(false);
    BasePopup::Init();
}

void InGameClearPopup::SetEvent() {
    BasePopup::SetEvent();
    if (auto* btn = _continueBtn.Get())
        btn->OnClickAsObservable()
            .Subscribe([this](Engine::Unit) {
                // Early clicks are dropped, not kept for later.
                if (_canInput)
                    _onContinue.OnNext({});
            })
            .AddTo(this);
    if (auto* btn = _homeBtn.Get())
        btn->OnClickAsObservable()
            .Subscribe([this](Engine::Unit) {
                if (_canInput)
                    _onHome.OnNext({});
            })
            .AddTo(this);
    if (auto* skip = _animSkipBtn.Get())
        skip->OnClickAsObservable()
            .Subscribe([this](Engine::Unit) {
                // One click finishes one stage; the stages after it still play unless they are
                // skipped too.
                if (_sequenceManager)
                    _sequenceManager->Complete();
            })
            .AddTo(this);
}

void InGameClearPopup::Show() {
    // Subscribed before the base Show, so a show event sent during that call is not missed.
    OnShow().Subscribe([this](Engine::Unit) { StartRoutine(PlayRewardAnim()); }).AddTo(this);
    BasePopup::Show();
    _seTween = Engine::Tweens::DelayedCall(_param.ClearSEDelay, [] {
        if (auto* audio = KelAudioManager::I())
            audio->PlaySE(ProjectName::Common::SoundPath::SE_INGAME_CLEAR);
    });
    _seTween.SetLink(this);
}

// Needs the manager built in Init.
Engine::Sequence InGameClearPopup::NewStage(int id) {
    return _sequenceManager->Create(id);
}

Engine::Routine InGameClearPopup::PlayRewardAnim() {
    if (auto* skip = _animSkipBtn.Get())
        skip->SetInteractable(true);

    // 1. The title, letter by letter.
    {
        auto seq = NewStage(1);
        seq.AppendInterval(_param.TitleStartDelay);
        // Counts visible letters alone. Without a title the stage is just the start delay.
        const int count = _titleTween ? _titleTween->CharacterCount() : 0;
        for (int i = 0; i < count; ++i) {
            // The tween's setter uses this plain pointer, which _titleTween owns, so the tween is
            // linked to the popup.
            auto* anim = _titleTween.get();
            auto grow = Engine::Tweens::Value(0.0f, 1.0f, _param.Title.Dur,
                                              [anim, i](float s) { anim->SetScale(i, s); })
                            .SetEase(_param.Title.Ease)
                            .SetLink(this);
            // The first letter follows the interval. The others are inserted at absolute times so
            // that they overlap: with a start delay of 0.3 and a letter delay of 0.06, letter 5
            // starts at 0.3 + 0.06 * 5 = 0.6.
            if (i == 0)
                seq.Append(grow);
            else
                seq.Insert(_param.TitleStartDelay + _param.Title.Delay * static_cast<float>(i), grow);
        }
        seq.Play();
        // An inactive sequence counts as finished too; otherwise one that was killed would leave
        // the routine waiting for ever. The later stages wait in the same way.
        std::function<bool()> finished = [seq] { return !seq.IsActive() || seq.IsComplete(); };
        Engine::WaitUntil done(finished);
        co_await done;
    }
    // Decided once, so that stage 2 hides the badge exactly when stage 3 is meant to show the
    // missions.
    const bool showMission = _data->DailyMissionModel && _data->DailyMissionModel->CanShow;
    // 2. The streak counts up, and makes room for the missions.
    if (_winStreakModel && _winStreakModel->IsPlayAddAnim()) {
        auto seq = NewStage(2);
        // The callbacks hold a copy of the weak reference and look the badge up when they run, so
        // a badge gone by then is skipped.
        auto badge = _winStreak;
        seq.AppendCallback([badge] {
            if (auto* b = badge.Get())
                b->PlayUpAnim();
        });
        // The callback takes no time in the sequence, so this interval is what gives the count-up
        // its time on screen.
        seq.AppendInterval(1.5f);
        if (showMission)
            seq.AppendCallback([badge] {
                if (auto* b = badge.Get())
                    b->PlayHideAnim();
            });
        seq.Play();
        std::function<bool()> finished = [seq] { return !seq.IsActive() || seq.IsComplete(); };
        Engine::WaitUntil done(finished);
        co_await done;
    }
    // 3. The daily missions.
    if (showMission) {
        if (auto* panel = _dailyMission.Get()) {
            auto seq = NewStage(3);
            seq.Append(panel->PlayShowAnim());
            seq.Play();
            std::function<bool()> finished = [seq] { return !seq.IsActive() || seq.IsComplete(); };
            Engine::WaitUntil done(finished);
            co_await done;
        }
    }
    // 4. The buttons stretch in, one after the other.
    {
        auto seq = NewStage(4);
        auto* btn = _continueBtn.Get();
        auto* home = _homeBtnRoot.Get();
        if (btn) {
            btn->SetActive(true);
            if (auto* root = btn->BtnRoot()) {
                // Width 0 is set before the tween is added, so the button does not flash at full
                // size when it becomes active.
                root->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
                seq.Append(Engine::Tweens::ScaleX(root->GetTransform(), 1.0f, _param.Btn.Dur)
                               .SetEase(_param.Btn.Ease));
            }
        }
        if (home) {
            home->GetGameObject().SetActive(true);
            home->GetTransform().SetLocalScale({0.0f, 1.0f, 1.0f});
            // Appended, so it starts when the continue button's stretch ends, or at once if that
            // button is missing.
            seq.Append(
                Engine::Tweens::ScaleX(home->GetTransform(), 1.0f, _param.Btn.Dur).SetEase(_param.Btn.Ease));
        }
        // The buttons spend a frame active at zero width before the stretch begins.
        co_await Engine::NextFrame();
        seq.Play();
        std::function<bool()> finished = [seq] { return !seq.IsActive() || seq.IsComplete(); };
        Engine::WaitUntil done(finished);
        co_await done;
    }
    // 5. Ready for input.
    if (auto* skip = _animSkipBtn.Get())
        skip->GetGameObject().SetActive(false);
    // Set last, after every stage has been waited for; until then both click handlers do nothing.
    _canInput = true;
}

} // namespace Vorn::InGame
