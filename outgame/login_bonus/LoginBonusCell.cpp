/*
 * Shows one login-bonus day and handles its receive button. Init compares the row's day with today
 * and sets every part to the received, current or upcoming look. For today it also stores the row
 * and listens to the button. A press leads to Receive, which updates the look, shows the reward
 * and then signals OnReceiveReward; granting the reward is left to whoever listens.
 */
#include "outgame/login_bonus/LoginBonusCell.h"

#include <string>

#include "app/settings/SoundPath.h"
#include "app/sound/KelAudioManager.h"
#include "data/master/game/LoginBonusDAO.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/item/ItemService.h"
#include "outgame/item/ItemType.h"
#include "outgame/item_view/ItemThumbView.h"

namespace Kel::LoginBonus {

namespace {
// Coins read as a count followed by "coins"; other types put their type name before the count.
std::string RewardText(const LoginBonusService::Row& row) {
    const ItemData data(row->ItemType, row->ItemId, row->ItemCount);
    const std::string count = ItemService::GetCountText(data.Type, data.Id, data.Count);
    return data.Type == ItemType::Coin ? count + " coins" : data.TypeStr + " " + count;
}
} // namespace

void LoginBonusCell::Init(const LoginBonusService::Row& row, int today) {
    if (!row) {
        // The popup skips inactive cells when it subscribes, so a hidden cell takes no part in
        // receiving.
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    const int day = row->StepId;
    // With today = 3, days 1 and 2 are received, day 3 has the button, and day 4 onwards shows "?"
    // as its reward.
    const bool received = day < today;
    const bool isToday = day == today;
    if (auto* t = _dayText.Get())
        t->SetText("Day " + std::to_string(day));
    if (auto* o = _overlay.Get())
        o->SetEnabled(received);
    if (auto* c = _checkIcon.Get())
        c->SetEnabled(received);
    if (auto* b = _receiveBtn.Get()) {
        b->SetInteractable(isToday);
        b->GetGameObject().SetActive(isToday);
    }
    if (auto* bg = _bgImg.Get())
        bg->SetColor(isToday ? _currentBg : (received ? _receivedBg : _normalBg));
    // Kept for today only; ShowReward does nothing in a cell without it.
    if (isToday)
        _itemData = row;
    if (auto* r = _rewardText.Get())
        r->SetText(received || isToday ? RewardText(row) : "?");
    if (auto* thumb = _thumb.Get()) {
        thumb->GetGameObject().SetActive(received);
        if (received) {
            const ItemData data(row->ItemType, row->ItemId, row->ItemCount);
            thumb->Init(&data);
        }
    }
    if (auto* ray = _ray.Get())
        ray->SetEnabled(isToday);
    if (isToday && _ray.Get()) {
        // The pulse loops without end, so an earlier one has to be stopped before another starts
        // on the same glow.
        _anim.Kill();
        _anim = Engine::Tweens::Scale(_ray.Get()->GetTransform(), 1.12f, 0.6f)
                    .SetLoops(-1, Engine::LoopType::Yoyo)
                    .SetEase(Engine::Ease::InOutSine)
                    .SetLink(&_ray.Get()->GetGameObject());
    }
    _currentStep = day;
    if (auto* b = _receiveBtn.Get(); b && isToday) {
        auto self = Engine::RefOf(this);
        b->OnClickAsObservable()
            .Subscribe([self](Engine::Unit) {
                if (auto* cell = self.Get())
                    cell->Receive();
            })
            .AddTo(this);
    }
}

void LoginBonusCell::Receive() {
    if (auto* audio = KelAudioManager::I())
        audio->PlaySE(ProjectName::Common::SoundPath::SE_BUTTON);
    // Disabled before anything else changes, so that the button takes no second press.
    if (auto* b = _receiveBtn.Get())
        b->SetInteractable(false);
    if (auto* bg = _bgImg.Get())
        bg->SetColor(_receivedBg);
    if (auto* c = _checkIcon.Get())
        c->SetEnabled(true);
    ShowReward();
    _onReceiveReward.OnNext(Engine::Unit{});
}

void LoginBonusCell::ShowReward() {
    auto* thumb = _thumb.Get();
    if (!thumb || !_itemData)
        return;
    if (_currentStep == WideDay) {
        if (auto* description = _cellDescription.Get())
            description->SetActive(false);
        // Only x goes to the middle; the thumbnail keeps its height in the cell.
        if (auto* rt = thumb->Root())
            rt->SetAnchoredPosition({0.0f, rt->AnchoredPosition().y});
        if (auto* ray = _ray.Get())
            ray->GetRectTransform()->SetAnchoredPosition({0.0f, 0.0f});
    }
    thumb->GetGameObject().SetActive(true);
    const ItemData data(_itemData->ItemType, _itemData->ItemId, _itemData->ItemCount);
    thumb->Init(&data);
    thumb->ScaleThumb();
}

} // namespace Kel::LoginBonus
