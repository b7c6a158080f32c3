/*
 * Holds the list of one opened shop and runs the ways to buy from it: store payment, ad video and
 * free daily coins. Each buy call goes to its service, whose answer may arrive after the model is
 * gone; the callbacks check _alive before touching the model, yet still hand on rewards and
 * results. A store payment sets the busy state, which ends with the answer or with a deferral.
 * Removing an entry also clears its waiting mark.
 */
#include "shop_services/shop_ui/ShopModel.h"

#include "engine/rx/MessageBroker.h"
#include "outgame/item/ItemApplyMessage.h"
#include "shop_services/ad_shop/AdShopService.h"
#include "shop_services/free_shop/FreeShopService.h"
#include "shop_services/purchase/PurchaseService.h"
#include "shop_services/receipt/IapProductService.h"
#include "shop_services/shop/PurchaserShopService.h"
#include "shop_services/shop/ShopService.h"

ShopModel::ShopModel() {
    _remainAdCount.SetValue(AdShopService::I().UpdateCoinRewardCount());
    UpdateDailyResetTime();
    auto& purchases = PurchaseService::I();
    // The id goes into _waiting before the entry is moved into the list, and without a notice, as
    // nobody can have subscribed yet.
    for (auto& data : ShopService::I().GetArrivalShops()) {
        // A payment deferred while an earlier shop was open still waits.
        if (data.CostType == ShopCostType::Purchase && data.Dto)
            if (auto product = IapProductService::I().GetIapProduct(data.Dto->IapId);
                product && purchases.IsWaitingIapProduct(product.get()))
                _waiting.insert(data.ShopId());
        _datas.Add(std::move(data));
    }
    _deferredPayments = purchases.OnDeferredPayment().Subscribe(
        [this](const DeferredPayment& payment) { OnDeferredPayment(payment); });
}

// The callbacks need nothing here: once _alive is destroyed with the model, their weak pointers no
// longer lock.
ShopModel::~ShopModel() {
    _deferredPayments.Dispose();
}

// Late answers see _alive as false from here on, even while somebody still holds the model.
void ShopModel::Dispose() {
    _deferredPayments.Dispose();
    *_alive = false;
    _isLoading.Dispose();
    _remainAdCount.Dispose();
    _dailyResetTime.Dispose();
    _onFailBuy.OnCompleted();
    _onWaitingChanged.OnCompleted();
}

void ShopModel::UpdateDailyResetTime() {
    _dailyResetTime.SetValue(FreeShopService::I().GetDailyCoinRewardResetRamainTime());
}

// Only the single offer counts; a pack with ad removal has the type Pack_NoAds and is passed over.
std::optional<ShopData> ShopModel::GetNoAdsShopData() const {
    for (const auto& data : _datas)
        if (data.Type == ItemType::NoAds)
            return data;
    return std::nullopt;
}

void ShopModel::BuyWithPurchase(const ShopData& data, Action onSuccess, FailAction onFail) {
    if (!data.Dto)
        return;
    const int shopId = data.ShopId();
    std::weak_ptr<bool> alive = _alive;
    // Puts the removal in front of the caller's onSuccess; by then the inner overload has ended
    // the busy state.
    BuyWithPurchase(
        data.Dto->IapId,
        [this, alive, shopId, onSuccess] {
            if (auto a = alive.lock(); a && *a)
                RemoveShopItem(shopId);
            if (onSuccess)
                onSuccess();
        },
        std::move(onFail));
}

void ShopModel::BuyWithPurchase(int iapId, Action onSuccess, FailAction onFail) {
    _isLoading.SetValue(true);
    _buyingIapId = iapId;
    std::weak_ptr<bool> alive = _alive;
    // A deferred payment answers long after its busy state ended: it leaves another purchase's alone.
    auto endBusy = [this, iapId] {
        // Say the payment for iap id 5 was deferred, which set _buyingIapId to 0, and a purchase
        // of 8 has begun since: the answer for 5 finds 8 here and leaves the busy state on.
        if (_buyingIapId != iapId)
            return;
        _buyingIapId = 0;
        _isLoading.SetValue(false);
    };
    PurchaserShopService::I().Purchase(
        iapId,
        [alive, endBusy, onSuccess] {
            if (auto a = alive.lock(); a && *a)
                endBusy();
            if (onSuccess)
                onSuccess();
        },
        [this, alive, endBusy, onFail](int code) {
            const bool live = [&] {
                auto a = alive.lock();
                return a && *a;
            }();
            if (live)
                endBusy();
            if (onFail)
                onFail(code);
            if (live)
                _onFailBuy.OnNext(code);
        });
}

std::string ShopModel::StoreIdOf(const ShopData& data) {
    if (data.CostType != ShopCostType::Purchase || !data.Dto)
        return "";
    auto product = IapProductService::I().GetIapProduct(data.Dto->IapId);
    return product ? product->ProductId : "";
}

void ShopModel::SetWaiting(int shopId, bool waiting) {
    // insert and erase tell whether the set really changed, so marking an entry twice sends one
    // notice.
    const bool changed = waiting ? _waiting.insert(shopId).second : _waiting.erase(shopId) > 0;
    if (changed)
        _onWaitingChanged.OnNext(shopId);
}

void ShopModel::OnDeferredPayment(const DeferredPayment& payment) {
    // Copies, because the removal below changes _datas while these are walked. More than one entry
    // may sell the same store id.
    std::vector<ShopData> matching;
    for (const auto& data : _datas)
        if (StoreIdOf(data) == payment.StoreId)
            matching.push_back(data);
    if (payment.Status == DeferredPayment::State::Waiting) {
        for (const auto& data : matching)
            SetWaiting(data.ShopId(), true);
        // The payment names a store id and the model an iap id, so the product links the two. With
        // _buyingIapId back at 0, the later answer passes endBusy without effect.
        const auto buying = IapProductService::I().GetIapProduct(_buyingIapId);
        if (_isLoading.Value() && buying && buying->ProductId == payment.StoreId) {
            _buyingIapId = 0;
            _isLoading.SetValue(false);
        }
        return;
    }
    for (const auto& data : matching) {
        SetWaiting(data.ShopId(), false);
        // The shop that asked removes it through its own answer; a shop opened later learns it here.
        if (payment.Status == DeferredPayment::State::Delivered)
            RemoveShopItem(data);
    }
}

void ShopModel::BuyWithAd(const ShopData& data) {
    if (!data.Dto)
        return;
    std::weak_ptr<bool> alive = _alive;
    // Copied for the answer, which publishes the rewards even when the model is gone.
    auto rewards = data.Rewards;
    AdShopService::I().ReciveCoinReward(*data.Dto,
                                        [this, alive, rewards](int remain) {
                                            if (auto a = alive.lock(); a && *a)
                                                _remainAdCount.SetValue(remain);
                                            Engine::Rx::MessageBroker::Default().Publish(
                                                ItemApplyMessage(rewards));
                                        },
                                        {});
}

void ShopModel::BuyWithFree(const ShopData& data) {
    if (!data.Dto)
        return;
    std::weak_ptr<bool> alive = _alive;
    auto rewards = data.Rewards;
    // Works like BuyWithAd, except that the answer brings no count and the wait is read anew.
    FreeShopService::I().ReciveDailyCoinReward(*data.Dto,
                                               [this, alive, rewards] {
                                                   if (auto a = alive.lock(); a && *a)
                                                       UpdateDailyResetTime();
                                                   Engine::Rx::MessageBroker::Default().Publish(
                                                       ItemApplyMessage(rewards));
                                               },
                                               {});
}

void ShopModel::RemoveShopItem(int shopId) {
    for (const auto& data : _datas)
        if (data.ShopId() == shopId) {
            // The overload removes from _datas, which would pull the entry away from under a
            // reference into it.
            const ShopData copy = data;
            RemoveShopItem(copy);
            return;
        }
}

void ShopModel::RemoveShopItem(const ShopData& data) {
    if (data.Type == ItemType::None)
        return;
    if (data.Type == ItemType::NoAds || data.Type == ItemType::Pack_NoAds) {
        // One ad removal takes out the entries of both types. Going backwards keeps the indexes
        // still to come valid: from coin, NoAds, Pack_NoAds it removes 2, then 1, and ends at 0.
        for (int i = _datas.Count() - 1; i >= 0; --i)
            if (_datas[i].Type == ItemType::NoAds || _datas[i].Type == ItemType::Pack_NoAds) {
                SetWaiting(_datas[i].ShopId(), false);
                _datas.RemoveAt(i);
            }
        return;
    }
    // Consumables can be bought again, so they stay in the list.
    if (!data.IsNonConsumable)
        return;
    for (int i = 0; i < _datas.Count(); ++i)
        if (_datas[i].ShopId() == data.ShopId()) {
            SetWaiting(data.ShopId(), false);
            _datas.RemoveAt(i);
            return;
        }
}
