/*
 * Fills the cells of the shop list from a ShopData and switches their parts on and off to suit how
 * the entry is paid for. Init comes first: it sets texts, pictures and button and clears the
 * waiting look, so waiting, ad count and remaining time must be set after it. The coin cell keeps
 * the cost type from Init, and its later input and time calls depend on it. The pack cell sorts
 * its rewards into areas and then leaves the common parts to the base Init.
 */
#include "shop_services/shop_ui/ShopCellView.h"

#include <cmath>
#include <cstdio>

#include "app/timer/CountDownTimer.h"
#include "data/service/WordService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/item_view/ItemThumbView.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace {
void SetActive(const Engine::WeakRef<Engine::GameObject>& object, bool on) {
    if (auto* o = object.Get())
        o->SetActive(on);
}
void SetTextOf(const Engine::WeakRef<Engine::Text>& text, const std::string& value) {
    if (auto* t = text.Get())
        t->SetText(value);
}
} // namespace

std::string ShopBaseCellView::NameOf(const ShopData& data) {
    if (!data.Name.empty() || !data.Dto)
        return data.Name;
    return WordService::I().GetWord(NameWordKey(data.Dto->Id));
}

void ShopBaseCellView::Init(const ShopData& data) {
    ShopId = data.ShopId();
    if (auto* thumb = _thumb.Get(); thumb && data.Dto && !data.Dto->ImgName.empty())
        SvgSpriteLibrary::SetSprite(thumb, "Sprites/Shop/" + data.Dto->ImgName);
    SetBtnText(true, data.PriceText);
    if (data.Dto)
        SetTextOf(_count, std::to_string(data.Dto->ItemCount));
    SetTextOf(_name, NameOf(data));
    SetWaiting(false);
}

void ShopBaseCellView::SetBtnText(bool enable, const std::string& text) {
    if (auto* t = _btnText.Get()) {
        t->GetGameObject().SetActive(enable);
        t->SetText(text);
    }
}

void ShopBaseCellView::SetInput(bool enable) {
    if (auto* b = _btn.Get())
        b->SetInteractable(enable);
}

void ShopBaseCellView::SetWaiting(bool waiting) {
    if (auto* b = _btn.Get())
        b->GetGameObject().SetActive(!waiting);
    if (auto* w = _waitingText.Get()) {
        w->GetGameObject().SetActive(waiting);
        w->SetText(WaitingText);
    }
}

// CountDownTimer is only declared in the header; unique_ptr needs the full type to destroy it, so
// these are defined here, where it is included.
ShopCoinCellView::ShopCoinCellView() = default;
ShopCoinCellView::~ShopCoinCellView() = default;

// Does the work of the base Init itself: the pictures come from another folder and the button
// depends on the cost type. The button is switched on again because SetRemainTime may have hidden
// it or SetRemainAdCount turned off its input.
void ShopCoinCellView::Init(const ShopData& data) {
    ShopId = data.ShopId();
    _costType = data.CostType;
    if (auto* thumb = _thumb.Get(); thumb && data.Dto && !data.Dto->ImgName.empty())
        SvgSpriteLibrary::SetSprite(thumb, "Sprites/Reward/" + data.Dto->ImgName);
    const bool ad = _costType == ShopCostType::Ad;
    if (auto* b = _btn.Get()) {
        b->GetGameObject().SetActive(true);
        b->SetInteractable(true);
        if (auto* img = b->GetComponent<Engine::Image>())
            img->SetColor(ad ? _adBtnColor : _normalBtnColor);
    }
    SetBtnText(!ad, _costType == ShopCostType::Daily ? "Free" : data.PriceText);
    if (auto* icon = _btnAdIcon.Get())
        icon->GetGameObject().SetActive(ad);
    if (data.Dto)
        SetTextOf(_count, std::to_string(data.Dto->ItemCount));
    SetTextOf(_name, NameOf(data));
    SetActive(_remainTimeArea, _costType == ShopCostType::Daily);
    SetActive(_remainAdCountLabel, ad);
    if (auto* w = _waitingText.Get())
        w->GetGameObject().SetActive(false);
}

void ShopCoinCellView::SetInput(bool enable) {
    // Turning input on must not revive an ad button without videos left: enable true with a count
    // of 0 stays off. The count is 0 until SetRemainAdCount has been called.
    if (auto* b = _btn.Get())
        b->SetInteractable(_costType == ShopCostType::Ad ? enable && _remainAdCount > 0 : enable);
}

// Expects an ad cell, as the cost type is not checked here.
void ShopCoinCellView::SetRemainAdCount(int count) {
    _remainAdCount = count;
    if (auto* b = _btn.Get())
        b->SetInteractable(count > 0);
    SetActive(_remainAdCountLabel, count > 0);
    SetTextOf(_remainAdCountText, std::to_string(count) + " left today");
}

void ShopCoinCellView::SetRemainTime(float time, std::function<void()> onComplete) {
    if (_costType != ShopCostType::Daily)
        return;
    // Button and clock take turns in the same place: above 0 the time shows, otherwise the button.
    if (auto* b = _btn.Get())
        b->GetGameObject().SetActive(time <= 0.0f);
    SetActive(_remainTimeArea, time > 0.0f);
    if (time > 0.0f) {
        SetTextOf(_count, "Climed");
        if (auto* thumb = _thumb.Get())
            SvgSpriteLibrary::SetSprite(thumb, _offThumbImg);
        SetRemainTimeText(time);
        StartRemainTimeCountDown(time, std::move(onComplete));
    } else {
        SetTextOf(_remainTime, "00:00:00");
    }
}

// Rounds down to whole seconds: 3661.7 becomes 3661, which is 1 hour, 61 % 60 = 1 minute and 1
// second, so 01:01:01. A day or more is held at 24:00:00.
std::string ShopCoinCellView::RemainTimeText(float time) {
    if (time <= 0.0f)
        return "00:00:00";
    if (time >= 86400.0f)
        return "24:00:00";
    const long total = static_cast<long>(std::floor(time));
    char buffer[64]; // room for any long, though the hours stay below 24
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld", total / 3600, (total / 60) % 60, total % 60);
    return buffer;
}

void ShopCoinCellView::SetRemainTimeText(float time) {
    SetTextOf(_remainTime, RemainTimeText(time));
}

void ShopCoinCellView::StartRemainTimeCountDown(float time, std::function<void()> onComplete) {
    if (!_timer)
        _timer = std::make_unique<Shared::Timer::CountDownTimer>();
    // An earlier count down is dropped first, so a repeated call does not leave two writing to the
    // same label.
    _timer->Dispose();
    SetRemainTimeText(time);
    // The callbacks hold the cell weakly: once it is gone, neither the text is written nor
    // onComplete called.
    Engine::WeakRef<ShopCoinCellView> self = Engine::RefOf(this);
    _timer->Start(
        time,
        [self](float remain) {
            if (auto* me = self.Get())
                me->SetRemainTimeText(remain);
        },
        [self, onComplete] {
            if (self.Get() && onComplete)
                onComplete();
        });
}

void ShopCoinCellView::OnDestroy() {
    if (_timer)
        _timer->Dispose();
    ShopBaseCellView::OnDestroy();
}

void ShopPackCellView::Init(const ShopData& data) {
    Engine::Color bg = _normalPackBg;
    std::string ribbon;
    if (data.Type == ItemType::Pack_NoAds) {
        bg = _noAdsPackBg;
    } else if (data.Type == ItemType::Pack_Starter) {
        bg = _starterPackBg;
        ribbon = "Limited";
    }
    if (auto* image = _bg.Get())
        image->SetColor(bg);
    SetActive(_ribon, !ribbon.empty());
    SetTextOf(_ribonText, ribbon);
    // Both areas start hidden and only a matching reward line shows them, so a cell filled again
    // does not keep those of its former pack.
    SetActive(_noAdsArea, false);
    SetActive(_coinArea, false);
    std::vector<ItemData> items;
    for (const auto& reward : data.Rewards) {
        if (reward.Type == ItemType::NoAds) {
            SetActive(_noAdsArea, true);
        } else if (reward.Type == ItemType::Item) {
            items.push_back(reward);
        } else if (reward.Type == ItemType::Coin) {
            SetActive(_coinArea, true);
            SetTextOf(_coinText, std::to_string(reward.Count));
        }
    }
    SetItems(items);
    ShopBaseCellView::Init(data);
}

// Spreads the items over the areas in order. With 5 items and 3 per area, slot 0 takes items 0 to
// 2, slot 1 takes 3 and 4, and a third slot would start at 6 and be hidden. Items beyond the last
// area are not shown.
void ShopPackCellView::SetItems(const std::vector<ItemData>& items) {
    auto& resources = Engine::Runtime::Current().GetResources();
    // At least 1, since with 0 the slots would all start at item 0 and stay empty.
    const size_t per = static_cast<size_t>(std::max(1, _ietmAreaMaxCount));
    for (size_t slot = 0; slot < _itemArea.size(); ++slot) {
        auto* area = _itemArea[slot].Get();
        if (!area)
            continue;
        const size_t first = slot * per;
        area->SetActive(first < items.size());
        for (size_t i = first; i < items.size() && i < first + per; ++i) {
            auto* made = resources.Instantiate(_ietmTemplate, &area->GetTransform());
            auto* thumb = made ? made->GetComponent<ItemThumbView>() : nullptr;
            if (!thumb)
                continue;
            thumb->Init(&items[i]);
            // Steps of 70 with the second thumbnail in the middle: -70, 0 and 70 for three.
            if (auto* rect = thumb->Root())
                rect->SetAnchoredPosition({(static_cast<float>(i - first) - 1.0f) * 70.0f, 0.0f});
        }
    }
}
