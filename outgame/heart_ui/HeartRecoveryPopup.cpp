/*
 * Fills the refill popup's texts and shows one of its two buttons. Init fixes the price rules,
 * then SetPopupDetails redraws from a heart count and can be called again while the popup is open;
 * clicks go out as streams, and the refill itself happens in the subscriber.
 */
#include "outgame/heart_ui/HeartRecoveryPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outgame/heart/HeartService.h"

namespace {

void SetText(const Engine::WeakRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get())
        t->SetText(value);
}

void ShowButton(const Engine::WeakRef<Engine::Button>& button, bool shown, bool interactable) {
    if (auto* b = button.Get()) {
        b->GetGameObject().SetActive(shown);
        b->SetInteractable(interactable);
    }
}

} // namespace

void HeartRecoveryPopup::Init(int count, int coin, int maxHeartCount, bool isCoinHeartRecoveryFull) {
    _coin = coin;
    _maxHeartCount = maxHeartCount;
    _isCoinHeartRecoveryFull = isCoinHeartRecoveryFull || HeartService::I().CanFreeRecovery();
    SetPopupDetails(count);
    BasePopup::Init();
}

void HeartRecoveryPopup::SetPopupDetails(int count) {
    // With a maximum of 5, 3 hearts and 100 coins per heart, a full refill shows +2 for 200; a
    // single one shows +1 for 100.
    const int amount = _isCoinHeartRecoveryFull ? _maxHeartCount - count : 1;
    SetText(_heartCountText, std::to_string(count));
    SetText(_recoveryCoinText, std::to_string(amount * _coin));
    SetText(_freeBtnCoinText, std::to_string(amount * _coin));
    SetText(_recoveryCountText, "+" + std::to_string(amount));
    const bool notFull = count < _maxHeartCount;
    // Asked again on each redraw, while the refill size stays as Init set it, so the buttons swap
    // once the free refill is spent.
    const bool free = HeartService::I().CanFreeRecovery();
    ShowButton(_recoveryBtn, !free, notFull);
    ShowButton(_freeBtn, free, notFull);
}

void HeartRecoveryPopup::SetRemainTime(const std::string& text) {
    SetText(_remainTimeText, text);
}

Engine::Rx::Observable<Engine::Unit> HeartRecoveryPopup::OnRecovery() const {
    auto* b = _recoveryBtn.Get();
    return b ? b->OnClickAsObservable() : Engine::Rx::Observable<Engine::Unit>();
}

Engine::Rx::Observable<Engine::Unit> HeartRecoveryPopup::OnFreeRecovery() const {
    auto* b = _freeBtn.Get();
    return b ? b->OnClickAsObservable() : Engine::Rx::Observable<Engine::Unit>();
}
