/*
 * Binds the heart model to the header widget and runs the refill popup. A status published by
 * HeartService goes into the model's Load, whose properties then drive the count, icon and timer
 * texts, and the count and timer updates also reach the popup while it is open. A press in the
 * popup goes through RecoveryOrShop, which either refills through the model, closing the loop by a
 * new status, or hands over to the shop callback. The popup is held weakly, so its existence is
 * checked before use.
 */
#include "outgame/heart_ui/HeartVM.h"

#include <cstdio>
#include <tuple>

#include "app/popup/PopupManager.h"
#include "app/settings/SoundPath.h"
#include "app/sound/KelAudioManager.h"
#include "app/ui/GlobalUI.h"
#include "engine/core/GameObject.h"
#include "engine/rx/operators/CombineLatest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outgame/heart/HeartService.h"
#include "outgame/heart_ui/HeartRecoveryPopup.h"

std::string HeartVM::FormatRemainTime(std::int64_t seconds) {
    if (seconds < 0)
        seconds = 0;
    // 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second and print as 01:01:01:01; 3599
    // prints as 59:59 and 3600 as 01:00:00.
    const long long s = seconds % 60, m = seconds / 60 % 60, h = seconds / 3600 % 24, d = seconds / 86400;
    char buffer[48];
    if (seconds < 3600)
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", m, s);
    else if (seconds < 86400)
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", h, m, s);
    else
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld:%02lld", d, h, m, s);
    return buffer;
}

Engine::Rx::Observable<Engine::Unit> HeartVM::OnClickAdd() const {
    auto* b = _addButton.Get();
    return b ? b->OnClickAsObservable() : Engine::Rx::Observable<Engine::Unit>();
}

void HeartVM::Bind() {
    auto& model = *_prop;
    model.Count.Subscribe([this](int c) { SetHeartCountText(c); }).AddTo(this);
    model.IsInfiniteHeart.Subscribe([this](bool on) { SetInfiniteIcon(on); }).AddTo(this);
    // The text also depends on the count and the unlimited flag, so a change in one of them
    // redraws it even when the seconds stay the same.
    Engine::Rx::CombineLatest(Engine::Rx::Observable<std::int64_t>(model.RemainSeconds),
                              Engine::Rx::Observable<int>(model.Count),
                              Engine::Rx::Observable<bool>(model.IsInfiniteHeart))
        .Subscribe([this](const std::tuple<std::int64_t, int, bool>& v) { SetRemainTime(std::get<0>(v)); })
        .AddTo(this);
    // Weak, so this subscription does not keep the model alive.
    auto weakModel = std::weak_ptr<HeartModel>(_prop);
    HeartService::I()
        .Status
        .Subscribe([weakModel](const HeartStatusData& status) {
            if (auto m = weakModel.lock())
                m->Load(status);
        })
        .AddTo(this);
}

void HeartVM::SetHeartCountText(int count) {
    const int maxDisplay = _prop->MaxDisplayCount();
    const int max = _prop->MaxHeartCount();
    if (auto* text = _heartCountText.Get()) {
        // With a display limit of 99, 120 hearts read as 99 and the plus object appears.
        text->SetText(std::to_string(count > maxDisplay ? maxDisplay : count));
        text->SetColor(count > max ? _overflowHeratCountColor : _defaultHeratCountColor);
    }
    if (auto* plus = _heartCountPlus.Get())
        plus->SetActive(count > maxDisplay);
    if (auto* add = _addButton.Get())
        add->GetGameObject().SetActive(count < max);
    UpdateHeartRecoveryPopup();
}

void HeartVM::SetInfiniteIcon(bool isInfinite) {
    if (auto* icon = _infiniteIcon.Get())
        icon->SetActive(isInfinite);
}

std::string HeartVM::RemainText(std::int64_t seconds) const {
    // Full hearts still show a countdown during unlimited hearts, where the seconds run to the end
    // of that period.
    if (!_prop->IsMax() || _prop->IsInfiniteHeart.Value())
        return FormatRemainTime(seconds);
    return MaxText;
}

void HeartVM::SetRemainTime(std::int64_t seconds) {
    std::string text = RemainText(seconds);
    if (auto* t = _timerText.Get())
        t->SetText(text);
    if (auto* popup = _recoveryPopup.Get())
        popup->SetRemainTime(text);
}

void HeartVM::SetAddIcon(bool isShow, bool isForce) {
    if (auto* add = _addButton.Get()) {
        bool below = _prop && _prop->Count.Value() < _prop->MaxHeartCount();
        // This lasts until the next count change, when SetHeartCountText sets the button from the
        // count alone.
        add->GetGameObject().SetActive(isShow && (isForce || below));
    }
}

HeartRecoveryPopup* HeartVM::ShowHeartRecoveryPopup(std::function<void()> onShop, bool isCloseAtShop) {
    // A popup already being destroyed counts as closed, so a new one is made.
    if (auto* open = _recoveryPopup.Get(); open && !open->IsDestroying())
        return open;
    if (!_prop)
        return nullptr;
    auto* ui = GlobalUI::I();
    auto* manager = ui ? ui->Popup() : nullptr;
    auto* popup = manager ? manager->Create<HeartRecoveryPopup>() : nullptr;
    if (!popup)
        return nullptr;
    popup->Init(_prop->Count.Value(), _prop->RecoveryCoin, _prop->MaxHeartCount(),
                _prop->IsCoinHeartRecoveryFull);
    auto self = Engine::RefOf(this);
    // Both buttons share this handler, as RecoveryOrShop leaves the choice between the free and
    // the coin refill to the model. The view is held weakly because the popup may outlive it.
    auto press = [self, onShop, isCloseAtShop](Engine::Unit) {
        if (auto* audio = KelAudioManager::I())
            audio->PlaySE(ProjectName::Common::SoundPath::SE_BUTTON);
        if (auto* vm = self.Get())
            vm->RecoveryOrShop(onShop, isCloseAtShop);
    };
    popup->OnRecovery().Subscribe(press).AddTo(popup);
    popup->OnFreeRecovery().Subscribe(press).AddTo(popup);
    popup->OnClose()
        .Subscribe([self](Engine::Unit) {
            if (auto* vm = self.Get())
                vm->HideHeartRecoveryPopup();
        })
        .AddTo(popup);
    _recoveryPopup = Engine::RefOf(popup);
    popup->SetRemainTime(RemainText(_prop->RemainSeconds.Value()));
    popup->Show();
    return popup;
}

void HeartVM::RecoveryOrShop(const std::function<void()>& onShop, bool isCloseAtShop) {
    auto* popup = _recoveryPopup.Get();
    if (_prop->HasRecoveryCoin()) {
        int hearts = _prop->AddHeartByCoin();
        if (popup)
            popup->SetPopupDetails(hearts);
        HideHeartRecoveryPopup();
        return;
    }
    if (onShop)
        onShop();
    if (isCloseAtShop)
        HideHeartRecoveryPopup();
}

void HeartVM::HideHeartRecoveryPopup() {
    auto* popup = _recoveryPopup.Get();
    // Cleared before Hide: the OnClose handler calls this method again and must then find nothing
    // left to hide.
    _recoveryPopup.Reset();
    if (popup && !popup->IsDestroying())
        popup->Hide();
}

void HeartVM::UpdateHeartRecoveryPopup() {
    if (auto* popup = _recoveryPopup.Get(); popup && _prop)
        popup->SetPopupDetails(_prop->Count.Value());
}
