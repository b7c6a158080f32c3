/*
 * Fills the popups of a lost or abandoned stage and exposes their buttons as click streams. Both
 * revive offers share InitCommon for the price, the coin button and the streak badge, and the
 * plain offer adds the move texts. The popups only show data and report presses; reviving,
 * restarting and leaving are up to the subscriber.
 */
#include "game/stage/InGameFailPopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/stage/StageStyle.h"
#include "outgame/win_streak/WinStreakModel.h"
#include "outgame/win_streak_badge/WinStreakVM.h"

namespace ProjectName::InGame {

void InGameConfirmOverPopup::InitCommon(const InGameFailData& data,
                                        std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak) {
    BasePopup::Init();
    // The parameter is empty after this move, so the lines below have to read the member.
    _winStreakModel = std::move(winStreak);
    if (auto* coin = _reviveByCoinBtn.Get())
        coin->SetInteractable(data.HasReviveCoin);
    if (auto* cost = _reviveByCoinCostText.Get())
        cost->SetText(std::to_string(data.RevivCostCoin));
    auto* badge = _winStreak.Get();
    // Without a model there is nothing to warn about, so the badge is hidden and the emoji shown.
    const bool warn = _winStreakModel && _winStreakModel->IsConfirmReset();
    // The badge gets its model before the reset animation below is started on it.
    if (badge && _winStreakModel)
        badge->Init(_winStreakModel);
    if (badge) {
        if (warn)
            badge->PlayComfirmResetAnim();
        else
            badge->SetActive(false);
    }
    if (auto* emoji = _emoji.Get())
        emoji->SetActive(!warn);
}

void InGameConfirmOverPopup::Init(const InGameFailData& data,
                                  std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak) {
    InitCommon(data, std::move(winStreak));
    // The coin and the video offer promise the same number: a ReviveMoveCount of 5 puts "+5 Moves"
    // on both.
    const std::string moves = "+" + std::to_string(data.ReviveMoveCount) + " Moves";
    if (auto* text = _reviveByCoinText.Get())
        text->SetText(moves);
    if (auto* text = _reviveByAdBtnText.Get())
        text->SetText(moves);
}

Engine::Rx::Observable<Engine::Unit> InGameConfirmOverPopup::OnReviveByCoinBtn() {
    return ClickStream(_reviveByCoinBtn, _never);
}
Engine::Rx::Observable<Engine::Unit> InGameConfirmOverPopup::OnReviveByAdBtn() {
    return ClickStream(_reviveByAdBtn, _never);
}

void InGameConfirmOverByBombPopup::Init(const InGameFailData& data,
                                        std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak) {
    // Calls InitCommon rather than the base Init, which would overwrite the template's move texts.
    InitCommon(data, std::move(winStreak));
}

Engine::Rx::Observable<Engine::Unit> InGameOverPopup::OnResetBtn() {
    return ClickStream(_resetBtn, _never);
}
Engine::Rx::Observable<Engine::Unit> InGameOverPopup::OnHomeBtn() {
    return ClickStream(_homeBtn, _never);
}

void InGameConfirmQuitPopup::Init(std::shared_ptr<Kel::WinStreak::WinStreakModel> winStreak) {
    BasePopup::Init();
    _winStreakModel = std::move(winStreak);
    // Unlike the revive offers, this popup does not ask IsConfirmReset: with a badge and a model
    // the warning plays each time, so the caller decides whether a streak is at stake.
    if (auto* badge = _winStreak.Get(); badge && _winStreakModel) {
        badge->Init(_winStreakModel);
        badge->PlayComfirmResetAnim();
    }
}

Engine::Rx::Observable<Engine::Unit> InGameConfirmQuitPopup::OnQuit() {
    return ClickStream(_quitBtn, _never);
}

} // namespace ProjectName::InGame
