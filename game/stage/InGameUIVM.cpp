/*
 * Turns model values, button clicks and broker messages into changes of the stage HUD, and runs
 * the popup flows as callbacks and coroutines. A booster use starts in a button model, leaves
 * through _onUseBooster, and comes back as broker messages that open and close aiming mode.
 * _isAiming and _isInTutorial decide which bars and footer show and whether a cancel counts. The
 * popup flows hold popups by weak reference and keep the player's answer in shared flags, so a
 * popup may vanish while a routine waits. What an answer means for the stage is left to the
 * callbacks passed in.
 */
#include "game/stage/InGameUIVM.h"

#include "app/button/ObservableExtension.h"
#include "app/popup/PopupManager.h"
#include "app/ui/GlobalUI.h"
#include "data/service/ParameterService.h"
#include "engine/core/GameObject.h"
#include "engine/rx/MessageBroker.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/stage/BoosterBtnVM.h"
#include "game/stage/GimmickTutorialPopup.h"
#include "game/stage/InGameClearPopup.h"
#include "game/stage/InGameFailPopups.h"
#include "game/stage/StageRewardVideo.h"
#include "game/stage/StageStyle.h"
#include "game/stage/StartEffectView.h"
#include "ingame/messages/Messages.h"
#include "outgame/booster/BoosterService.h"
#include "outgame/gift_box/GiftBoxAnimView.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/item_effect/ItemAddEffectVM.h"
#include "outgame/win_streak/WinStreakModel.h"
#include "shop_services/settings/SettingPopup.h"

namespace ProjectName::InGame {

using namespace Messages;

namespace {
// A reference that is unset or whose object is gone is skipped, so callers need no check of their
// own.
void SetShown(const Engine::WeakRef<Engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}
// Can be null, which is why each popup flow tests the manager before creating anything.
PopupManager* Popups() {
    return PopupManager::I();
}
} // namespace

Engine::Rx::Observable<Engine::Unit> InGameUIVM::OnClickHome() {
    return ClickStream(_homeBtn, _never);
}
Engine::Rx::Observable<Engine::Unit> InGameUIVM::OnClickReset() {
    return ClickStream(_resetBtn, _never);
}
Engine::Rx::Observable<Engine::Unit> InGameUIVM::OnClickSetting() {
    return ClickStream(_settingBtn, _never);
}

// Each view is optional and is skipped when its reference is empty. The aiming footer and the tips
// start hidden, since they belong to booster mode.
void InGameUIVM::Init(std::shared_ptr<InGameUIModel> model) {
    if (auto* title = _titleText.Get())
        title->SetText(model->Title);
    if (auto* effect = _startEffect.Get())
        effect->Init();
    if (auto* bomb = _bombBoosterBtn.Get())
        bomb->Init(model->BombBoosterBtn);
    if (auto* hammer = _hammerBoosterBtn.Get())
        hammer->Init(model->HammerBoosterBtn);
    if (auto* reset = _resetBtn.Get())
        reset->GetGameObject().SetActive(ParameterService::I().GetBool("show_retry_button"));
    SetShown(_boosterActionFooter, false);
    SetShown(_tips, false);
    // The model is moved away here, so every read of it has to come before this call.
    VM::Init(std::move(model));
}

// Both buttons feed one stream, so a listener gets the booster type without knowing which button
// was pressed.
void InGameUIVM::Bind() {
    _prop->BombBoosterBtn->OnUse()
        .Subscribe([this](BoosterType type) { _onUseBooster.OnNext(type); })
        .AddTo(this);
    _prop->HammerBoosterBtn->OnUse()
        .Subscribe([this](BoosterType type) {
            // The use is announced before the tips are filled. Only the hammer shows tips, and
            // only when the booster service has a row for it.
            _onUseBooster.OnNext(type);
            if (auto row = BoosterService::I().GetBooster(BoosterType::Hammer))
                SetTips(row->Tips);
        })
        .AddTo(this);
}

void InGameUIVM::SetEvent() {
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Receive<ShowGimmickTutorial>()
        .Subscribe([this](const ShowGimmickTutorial& m) {
            ShowGimmickTutorialPopup(m.ThumbnailPath, m.DisplayName, m.Description);
        })
        .AddTo(this);
    broker.Receive<ShowPlayerGimmickTutorial>()
        .Subscribe([this](const ShowPlayerGimmickTutorial& m) {
            ShowPlayerGimmickTutorialPopup(m.ThumbnailPath, m.DisplayName, m.Description);
        })
        .AddTo(this);
    broker.Receive<HidePlayerGimmickTutorial>()
        .Subscribe([this](const HidePlayerGimmickTutorial&) { HidePlayerGimmickTutorialPopup(); })
        .AddTo(this);
    // The qualifier is needed: inside this class the plain name finds the member function
    // OnUseBooster, not the message.
    broker.Receive<Messages::OnUseBooster>()
        .Subscribe([this](const Messages::OnUseBooster& m) { ShowTutorial(m.BoosterType); })
        .AddTo(this);
    // From the start of the effect the cancel footer is gone, although _isAiming stays true until
    // the effect ends. This keeps the player from taking the booster back while it is being played
    // out.
    broker.Receive<OnBoosterEffectStart>()
        .Subscribe([this](const OnBoosterEffectStart&) { SetShown(_boosterActionFooter, false); })
        .AddTo(this);
    broker.Receive<OnBoosterEffectEnd>()
        .Subscribe([this](const OnBoosterEffectEnd&) { HideTutorial(); })
        .AddTo(this);
    if (auto* cancel = _cancelBoosterBtn.Get())
        cancel->OnClickAsObservable().Subscribe([this](Engine::Unit) { CancelBooster(); }).AddTo(this);
}

void InGameUIVM::SetInputBlock(bool enable) {
    SetShown(_inputBlock, enable);
}

// A negative count means there is no counter to show and hides the whole frame. A warning that is
// already running is left alone in that case.
void InGameUIVM::SetMoveCount(int count) {
    if (count < 0) {
        SetShown(_moveFrame, false);
        return;
    }
    SetShown(_moveFrame, true);
    auto* text = _moveText.Get();
    if (!text)
        return;
    text->SetText(std::to_string(count));
    // At or below the threshold the text turns to warning. With a threshold of 5, going from 6 to
    // 5 starts the tweens, while 4 and 3 only change the number, because the colour tween is
    // already active and restarting it would make the blink jump.
    if (count <= ParameterService::I().GetInt("move_count_warning")) {
        if (_textColorTween.IsActive())
            return;
        text->SetColor(Engine::Colors::White);
        // Endless white-to-red blinking, linked to this object so that it does not outlive it. Its
        // active state also serves as the "warning is on" flag.
        _textColorTween = Engine::Tweens::ColorTo(*text, Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}, _warnInterval)
                              .SetEase(Engine::Ease::Linear)
                              .SetLoops(-1, Engine::LoopType::Yoyo)
                              .SetLink(&GetGameObject());
        // The scale starts from 1 so that the pulse has a fixed base. Two yoyo loops grow the text
        // to _warnScale and bring it back once; with the defaults that is 0.5 s up to 1.2 and 0.5
        // s down.
        auto& tr = text->GetTransform();
        tr.SetLocalScale(glm::vec3(1.0f));
        _textScaleTween = Engine::Tweens::Scale(tr, _warnScale, _warnScaleDuration)
                              .SetEase(Engine::Ease::OutQuad)
                              .SetLoops(2, Engine::LoopType::Yoyo)
                              .SetLink(&GetGameObject());
    } else {
        // Reached whenever the count is above the threshold, for instance after a revive has added
        // moves.
        StopWarning();
        text->SetColor(Engine::Colors::White);
    }
}

// Killing a tween leaves its target at the value it had reached, so the scale is put back to 1
// here. The colour is left to the caller.
void InGameUIVM::StopWarning() {
    _textColorTween.Kill();
    _textScaleTween.Kill();
    if (auto* text = _moveText.Get())
        text->GetTransform().SetLocalScale(glm::vec3(1.0f));
}

// Plays only when the model allows it and the level is hard; otherwise the routine ends at once
// and the caller goes on without a delay.
Engine::Routine InGameUIVM::PlayStartEffect() {
    auto* effect = _startEffect.Get();
    if (!_prop || !_prop->IsPlayStartEffect || !_prop->IsHardLevel || !effect)
        co_return;
    // The flag is shared with the callback, so it stays valid even if the effect reports its end
    // after this routine is gone.
    auto done = std::make_shared<bool>(false);
    effect->PlayHardEffect([done] { *done = true; });
    auto finished = [done] { return *done; };
    co_await Engine::WaitUntil(finished);
}

void InGameUIVM::SetBarsVisible(bool visible) {
    SetShown(_header, visible);
    SetShown(_footer, visible);
}

// The type is remembered because a cancel has to return that same booster. During the gimmick
// tutorial the footer with the cancel button stays hidden, so the player cannot back out of the
// guided use.
void InGameUIVM::ShowTutorial(BoosterType type) {
    _currentBoosterType = type;
    _isAiming = true;
    SetBarsVisible(false);
    SetShown(_boosterActionFooter, !_isInTutorial);
}

// The common end of aiming, reached both when the effect has finished and when the player cancels.
// It also clears the tutorial flag, so the next use shows the cancel footer again.
void InGameUIVM::HideTutorial() {
    _isInTutorial = false;
    _isAiming = false;
    SetBarsVisible(true);
    SetShown(_boosterActionFooter, false);
    HideTips();
}

void InGameUIVM::HideTips() {
    SetShown(_tips, false);
}

void InGameUIVM::SetTips(const std::string& text) {
    if (auto* t = _tipsText.Get())
        t->SetText(text);
    SetShown(_tips, true);
}

// Gives back one booster of the type being aimed. HideTutorial clears _isAiming first, so a second
// click returns at the check and cannot add another.
void InGameUIVM::CancelBooster() {
    if (!_isAiming)
        return;
    HideTutorial();
    BoosterService::I().Add(_currentBoosterType, 1);
    Engine::Rx::MessageBroker::Default().Publish(OnBoosterCancel(_currentBoosterType));
    // Both counters are refreshed after the stock was changed, whichever booster was returned.
    _prop->BombBoosterBtn->UpdateCount();
    _prop->HammerBoosterBtn->UpdateCount();
}

// Quitting from the settings goes through the confirm popup. The settings are passed along as a
// close callback, so they stay open until the player has decided.
void InGameUIVM::ShowSettingPopup(std::function<void()> onHome) {
    auto* manager = Popups();
    auto* popup = manager ? manager->Create<SettingPopup>() : nullptr;
    if (!popup)
        return;
    popup->Init(true);
    Engine::WeakRef<SettingPopup> settings = Engine::RefOf(popup);
    Engine::WeakRef<InGameUIVM> self = Engine::RefOf(this);
    // Both objects are captured weakly, since either may be gone when the button is pressed.
    ObservableExtension::SubscribeAsBtn<Engine::Unit>(popup->OnClickQuit(), [self, settings,
                                                                             onHome](const Engine::Unit&) {
        if (auto* me = self.Get())
            me->ShowConfirmPopup(onHome, [settings] {
                if (auto* s = settings.Get())
                    s->Hide();
            });
    }).AddTo(popup);
    popup->Show();
}

// Asks only when the win streak says that a reset needs confirming. In every other case, and also
// when the popup cannot be created, onClose and then onHome run at once, as if the player had
// agreed.
void InGameUIVM::ShowConfirmPopup(std::function<void()> onHome, std::function<void()> onClose) {
    auto& streak = *_prop->WinStreak;
    auto* manager = Popups();
    InGameConfirmQuitPopup* popup = nullptr;
    if (streak.IsConfirmReset() && manager) {
        streak.SendConfiemResetLog(_prop->StageTotalCount);
        popup = manager->Create<InGameConfirmQuitPopup>();
    }
    if (!popup) {
        if (onClose)
            onClose();
        if (onHome)
            onHome();
        return;
    }
    popup->Init(_prop->WinStreak);
    Engine::WeakRef<InGameConfirmQuitPopup> quit = Engine::RefOf(popup);
    ObservableExtension::SubscribeAsBtn<Engine::Unit>(popup->OnQuit(), [quit, onHome,
                                                                        onClose](const Engine::Unit&) {
        if (onClose)
            onClose();
        if (onHome)
            onHome();
        if (auto* q = quit.Get())
            q->Hide();
    }).AddTo(popup);
    popup->OnClose()
        .AsObservable()
        .Subscribe([onClose](Engine::Unit) {
            if (onClose)
                onClose();
        })
        .AddTo(popup);
    popup->Show();
}

// Runs the clear flow in a fixed order: wait for the answer, grant the clear reward, play the coin
// effect, open the gift box, grant the special reward, hide the popup. If the popup cannot be
// created, the routine ends before any callback is called.
Engine::Routine InGameUIVM::ShowClearPopup(InGameClearData data,
                                           std::function<int(bool, int)> onReciveClearReward,
                                           std::function<void()> onReciveSpReward,
                                           std::function<void()> onRewardVideoAdWillShow) {
    auto* manager = Popups();
    auto* popup = manager ? manager->Create<InGameClearPopup>() : nullptr;
    if (!popup)
        co_return;
    popup->Init(data, _prop->WinStreak);
    Engine::WeakRef<InGameClearPopup> ref = Engine::RefOf(popup);
    struct Answer {
        bool Given = false;
        bool Bonus = false;
    };
    auto answer = std::make_shared<Answer>();
    ObservableExtension::SubscribeAsBtn<Engine::Unit>(popup->OnNextBtn(), [answer](const Engine::Unit&) {
        answer->Given = true;
    }).AddTo(popup);
    // The bonus is recorded only in the video's first callback. Until that runs, Given stays false
    // and the routine keeps waiting, so the plain next button still works as an answer.
    ObservableExtension::SubscribeAsBtn<Engine::Unit>(popup->OnNextWithAdBtn(), [answer,
                                                                                 onRewardVideoAdWillShow](
                                                                                    const Engine::Unit&) {
        if (answer->Given)
            return;
        if (auto* video = StageRewardVideo::Current())
            video->Show(
                [answer] {
                    answer->Given = true;
                    answer->Bonus = true;
                },
                {}, onRewardVideoAdWillShow);
    }).AddTo(popup);
    popup->Show();
    // A popup that has disappeared counts as an answer too, without the bonus; otherwise the wait
    // would never end.
    auto answered = [answer, ref] { return answer->Given || !ref.Get(); };
    co_await Engine::WaitUntil(answered);
    // Input is turned off before the rewards are handed out, as the popup stays on screen through
    // the animations.
    if (auto* p = ref.Get())
        p->SetInput(false);
    // The callback decides the amount, and the effect shows what it returned rather than the
    // figure in data. With no callback the amount is 0 and the effect is skipped.
    const int coins = onReciveClearReward ? onReciveClearReward(answer->Bonus, data.ClearRewardCoin) : 0;
    auto* ui = GlobalUI::I();
    if (ui && ui->Header() && ui->ItemAddEffect() && coins > 0) {
        ui->Header()->RegisterItemAddEffects({{ItemType::Coin, coins}});
        co_await ui->ItemAddEffect()->Play();
    }
    if (data.HasSpecialRewards()) {
        auto* p = ref.Get();
        auto* gift = p ? p->_rewardReciveAnim.Get() : nullptr;
        if (gift) {
            Engine::WeakRef<Kel::GiftBox::GiftBoxAnimView> giftRef = Engine::RefOf(gift);
            gift->SetActive(true);
            gift->PlayShowAnim(data.SpecialRewards, Kel::GiftBox::PresentBoxType::Pink);
            // A box that was destroyed counts as complete, so the special reward below is still
            // granted.
            auto opened = [giftRef] {
                auto* g = giftRef.Get();
                return !g || g->IsComplete();
            };
            co_await Engine::WaitUntil(opened);
        }
        if (onReciveSpReward)
            onReciveSpReward();
    }
    if (auto* p = ref.Get())
        p->Hide();
}

// Works in two stages: first an offer to revive, if the kind of failure has one, then the
// retry-or-home popup. At most one of the four callbacks is run by a call.
Engine::Routine InGameUIVM::ShowGameOverPopup(InGameFailData data, std::function<void(int)> onReviveByCoin,
                                              std::function<void(int)> onReviveByAd,
                                              std::function<void()> onReset, std::function<void()> onHome,
                                              SampleGameEngine::FailType failType) {
    using SampleGameEngine::FailType;
    auto revived = std::make_shared<bool>(false);
    auto* manager = Popups();
    InGameConfirmOverPopup* offer = nullptr;
    int moves = 0;
    // Running out of moves offers data.ReviveMoveCount moves, a bomb offers exactly 1, and any
    // other failure skips straight to the second stage.
    if (manager && failType == FailType::OutOfMoves) {
        offer = manager->Create<InGameConfirmOverPopup>();
        moves = data.ReviveMoveCount;
    } else if (manager && failType == FailType::BombExploded) {
        offer = manager->Create<InGameConfirmOverByBombPopup>();
        moves = 1;
    }
    if (offer) {
        offer->Init(data, _prop->WinStreak);
        Engine::WeakRef<InGameConfirmOverPopup> ref = Engine::RefOf(offer);
        // Shared by the coin and the video button: the first press wins and later ones are
        // ignored. The flag is set before the popup hides, because the routine reads it as soon as
        // the popup is gone.
        auto take = [revived, ref, moves](const std::function<void(int)>& action) {
            if (*revived)
                return;
            *revived = true;
            if (auto* p = ref.Get())
                p->Hide();
            if (action)
                action(moves);
        };
        ObservableExtension::SubscribeAsBtn<Engine::Unit>(
            offer->OnReviveByCoinBtn(), [take, onReviveByCoin](const Engine::Unit&) { take(onReviveByCoin); })
            .AddTo(offer);
        ObservableExtension::SubscribeAsBtn<Engine::Unit>(offer->OnReviveByAdBtn(), [take, onReviveByAd](
                                                                                        const Engine::Unit&) {
            take(onReviveByAd);
        }).AddTo(offer);
        offer->Show();
        // The wait ends when the popup object no longer exists, whether it was closed by a revive
        // or by a refusal; the flag then tells the two apart.
        auto hidden = [ref] { return !ref.Get(); };
        co_await Engine::WaitUntil(hidden);
    }
    if (*revived)
        co_return;
    // With this parameter off, the stage is reset without asking.
    if (!ParameterService::I().GetBool("show_retry_after_gameover")) {
        if (onReset)
            onReset();
        co_return;
    }
    auto* over = manager ? manager->Create<InGameOverPopup>() : nullptr;
    if (!over) {
        if (onReset)
            onReset();
        co_return;
    }
    over->Init();
    Engine::WeakRef<InGameOverPopup> overRef = Engine::RefOf(over);
    auto chosen = std::make_shared<bool>(false);
    // Accepts one choice only. The popup is looked up after the action has run, so one that the
    // action already removed is simply skipped.
    auto choose = [chosen, overRef](const std::function<void()>& action) {
        if (*chosen)
            return;
        *chosen = true;
        if (action)
            action();
        if (auto* p = overRef.Get())
            p->Hide();
    };
    over->OnResetBtn().Subscribe([choose, onReset](Engine::Unit) { choose(onReset); }).AddTo(over);
    over->OnHomeBtn().Subscribe([choose, onHome](Engine::Unit) { choose(onHome); }).AddTo(over);
    // The routine ends here without waiting for the choice; the subscriptions carry out the reset
    // or the trip home later.
    over->Show();
}

void InGameUIVM::ShowGimmickTutorialPopup(const std::string& thumbnailPath, const std::string& displayName,
                                          const std::string& description) {
    auto* manager = Popups();
    auto* popup = manager ? manager->Create<GimmickTutorialPopup>() : nullptr;
    if (!popup)
        return;
    popup->Init(thumbnailPath, displayName, description);
    popup->Show();
}

// Guides the player into using the hammer: board input is switched off, the hammer button goes
// into tutorial mode and the header is hidden. The tutorial flag is set first, since ShowTutorial
// reads it to keep the cancel footer away.
void InGameUIVM::ShowPlayerGimmickTutorialPopup(const std::string& thumbnailPath,
                                                const std::string& displayName,
                                                const std::string& description) {
    _isInTutorial = true;
    Engine::Rx::MessageBroker::Default().Publish(DisableInput{});
    auto* manager = Popups();
    auto* popup = manager ? manager->Create<PlayerGimmickTutorialPopup>({}, false) : nullptr;
    if (popup)
        popup->Init(thumbnailPath, displayName, description);
    if (auto* hammer = _hammerBoosterBtn.Get())
        hammer->SetTutorial(true);
    if (popup) {
        // Closed without using the booster (it may be locked, or neither stock, coins nor a video may be
        // at hand): the balls take taps again and the bars come back, so the player can go on.
        popup->OnClose()
            .AsObservable()
            .Subscribe([this](Engine::Unit) {
                _isInTutorial = false;
                HidePlayerGimmickTutorialPopup();
                // While a booster is being aimed the bars must stay hidden; HideTutorial brings
                // them back when aiming ends.
                if (!_isAiming)
                    SetBarsVisible(true);
            })
            .AddTo(this);
        popup->Show();
        _playerGimmickTutorialPopup = Engine::RefOf(popup);
    }
    SetShown(_header, false);
}

// Undoes the hammer's tutorial mode and the input lock. It is reached from the broker message and
// from the popup's own close, and works with no popup open.
void InGameUIVM::HidePlayerGimmickTutorialPopup() {
    if (auto* hammer = _hammerBoosterBtn.Get())
        hammer->SetTutorial(false);
    Engine::Rx::MessageBroker::Default().Publish(EnableInput(EnableInput::AllPieces, false));
    if (auto* popup = _playerGimmickTutorialPopup.Get())
        popup->Hide();
    _playerGimmickTutorialPopup.Reset();
}

// The tweens are stopped and the booster stream is completed before the base class tears down, so
// subscribers see the end of the stream.
void InGameUIVM::OnDestroy() {
    StopWarning();
    _onUseBooster.OnCompleted();
    VM::OnDestroy();
}

} // namespace ProjectName::InGame
