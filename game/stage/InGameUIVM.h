/*
 * Connects the stage's model to its widgets in one direction and offers the player's input as
 * streams in the other. The scene calls the setters and popup flows and listens to the streams;
 * the flows report back through the callbacks it passes. Widgets are held weakly, so the HUD owns
 * none of them. Routines must be run by the caller to have their effect, and booster mode lasts
 * from ShowTutorial until HideTutorial.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/mvvm/VM.h"
#include "engine/async/Routine.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Subject.h"
#include "engine/tween/Tween.h"
#include "game/stage/InGameSceneData.h"
#include "game/stage/InGameUIModel.h"
#include "ingame/messages/FailType.h"

namespace Engine {
class Button;
class GameObject;
class Text;
} // namespace Engine
namespace Kel::StartEffect {
class StartEffectView;
}

namespace ProjectName::InGame {

class BoosterBtnVM;
class PlayerGimmickTutorialPopup;

// The stage HUD over the board: title, move counter, home / retry / settings buttons, booster buttons and
// their aiming footer, tips, the full-screen blocker and the start effect; and the flows of every stage
// popup, which the stage scene opens.
class InGameUIVM : public Shared::MVVM::VM<InGameUIModel> {
public:
    Engine::WeakRef<Engine::GameObject> _header;
    Engine::WeakRef<Engine::GameObject> _footer;
    Engine::WeakRef<Engine::Text> _titleText;
    Engine::WeakRef<Engine::GameObject> _stageFrame;
    Engine::WeakRef<Engine::GameObject> _moveFrame;
    Engine::WeakRef<Engine::Text> _moveText;
    Engine::WeakRef<Engine::Button> _homeBtn;
    Engine::WeakRef<Engine::Button> _resetBtn;
    Engine::WeakRef<Engine::Button> _settingBtn;
    Engine::WeakRef<BoosterBtnVM> _bombBoosterBtn;
    Engine::WeakRef<BoosterBtnVM> _hammerBoosterBtn;
    Engine::WeakRef<Engine::GameObject> _boosterActionFooter;
    Engine::WeakRef<Engine::Button> _cancelBoosterBtn;
    Engine::WeakRef<Kel::StartEffect::StartEffectView> _startEffect;
    Engine::WeakRef<Engine::GameObject> _inputBlock;
    Engine::WeakRef<Engine::GameObject> _tips;
    Engine::WeakRef<Engine::Text> _tipsText;
    // Seconds for one leg of the colour blink: 0.5 from white to red and 0.5 back make a full
    // cycle of one second.
    float _warnInterval = 0.5f;
    float _warnScale = 1.2f;
    float _warnScaleDuration = 0.5f;

    Engine::Rx::Observable<Engine::Unit> OnClickHome();
    Engine::Rx::Observable<Engine::Unit> OnClickReset();
    Engine::Rx::Observable<Engine::Unit> OnClickSetting();
    // Carries uses from both booster buttons and completes when the HUD is destroyed.
    Engine::Rx::Observable<BoosterType> OnUseBooster() const { return _onUseBooster.AsObservable(); }

    void Init(std::shared_ptr<InGameUIModel> model) override;
    void Bind() override;
    void SetEvent() override;
    void SetInputBlock(bool enable);
    // A negative count hides the counter; a low one starts the blinking warning.
    void SetMoveCount(int count);
    Engine::Routine PlayStartEffect();

    // Booster mode.
    void ShowTutorial(BoosterType type);
    void HideTutorial();
    void HideTips();
    void SetTips(const std::string& text);
    // Does nothing unless a booster is being aimed, so a stray call cannot add stock.
    void CancelBooster();
    bool IsAimingBooster() const { return _isAiming; }
    bool IsInBoosterTutorial() const { return _isInTutorial; }
    // Reads the tween itself instead of a separate flag, so the two cannot disagree.
    bool IsWarningMoves() const { return _textColorTween.IsActive(); }

    // Popups.
    void ShowSettingPopup(std::function<void()> onHome);
    // onClose can run more than once for one popup, on quitting and again on closing, so it has to
    // tolerate repeated calls. Either callback may be empty.
    void ShowConfirmPopup(std::function<void()> onHome, std::function<void()> onClose);
    // onReciveClearReward(bonus, coins) returns the coins granted.
    Engine::Routine ShowClearPopup(InGameClearData data, std::function<int(bool, int)> onReciveClearReward,
                                   std::function<void()> onReciveSpReward,
                                   std::function<void()> onRewardVideoAdWillShow);
    // The int given to the revive callbacks is the number of moves to add. The routine may finish
    // before onReset or onHome is called.
    Engine::Routine ShowGameOverPopup(InGameFailData data, std::function<void(int)> onReviveByCoin,
                                      std::function<void(int)> onReviveByAd, std::function<void()> onReset,
                                      std::function<void()> onHome, SampleGameEngine::FailType failType);
    void ShowGimmickTutorialPopup(const std::string& thumbnailPath, const std::string& displayName,
                                  const std::string& description);
    void ShowPlayerGimmickTutorialPopup(const std::string& thumbnailPath, const std::string& displayName,
                                        const std::string& description);
    void HidePlayerGimmickTutorialPopup();

protected:
    void OnDestroy() override;

private:
    void StopWarning();
    void SetBarsVisible(bool visible);

    Engine::Rx::Subject<BoosterType> _onUseBooster;
    // The class pushes nothing into this one; it is only handed to ClickStream beside each button.
    Engine::Rx::Subject<Engine::Unit> _never;
    Engine::WeakRef<PlayerGimmickTutorialPopup> _playerGimmickTutorialPopup;
    // Kept as a member so that a later count can see that the warning is running, or stop it.
    Engine::Tween _textColorTween;
    Engine::Tween _textScaleTween;
    // Meaningful only while _isAiming is true; the initial 0 is never refunded, because a cancel
    // checks that flag first.
    BoosterType _currentBoosterType = static_cast<BoosterType>(0);
    // Set when the player gimmick tutorial opens, cleared when it closes or when booster mode
    // ends.
    bool _isInTutorial = false;
    bool _isAiming = false;
};

} // namespace ProjectName::InGame
