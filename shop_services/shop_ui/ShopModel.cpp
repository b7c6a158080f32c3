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
    for (auto& data : ShopService::I().GetArrivalShops())
        _datas.Add(std::move(data));
}

void ShopModel::Dispose() {
    *_alive = false;
    _isLoading.Dispose();
    _remainAdCount.Dispose();
    _dailyResetTime.Dispose();
    _onFailBuy.OnCompleted();
    _onWaiting.OnCompleted();
}

void ShopModel::UpdateDailyResetTime() {
    _dailyResetTime.SetValue(FreeShopService::I().GetDailyCoinRewardResetRamainTime());
}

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
    PurchaserShopService::I().Purchase(
        iapId,
        [this, alive, onSuccess] {
            if (auto a = alive.lock(); a && *a) {
                _buyingIapId = 0;
                _isLoading.SetValue(false);
            }
            if (onSuccess)
                onSuccess();
        },
        [this, alive, onFail](int code) {
            const bool live = [&] {
                auto a = alive.lock();
                return a && *a;
            }();
            if (live) {
                _buyingIapId = 0;
                _isLoading.SetValue(false);
            }
            if (onFail)
                onFail(code);
            if (live)
                _onFailBuy.OnNext(code);
        });
}

void ShopModel::CheckDeferred() {
    if (!_isLoading.Value() || _buyingIapId == 0)
        return;
    auto& purchases = PurchaseService::I();
    if (purchases.IsPurchaseProcessing())
        return;
    const auto product = IapProductService::I().GetIapProduct(_buyingIapId);
    if (!product || !purchases.IsWaitingIapProduct(product.get()))
        return;
    for (const auto& data : _datas)
        if (data.Dto && data.Dto->IapId == _buyingIapId && _waiting.insert(data.ShopId()).second)
            _onWaiting.OnNext(data.ShopId());
    _buyingIapId = 0;
    _isLoading.SetValue(false);
}

void ShopModel::BuyWithAd(const ShopData& data) {
    if (!data.Dto)
        return;
    std::weak_ptr<bool> alive = _alive;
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
            const ShopData copy = data;
            RemoveShopItem(copy);
            return;
        }
}

void ShopModel::RemoveShopItem(const ShopData& data) {
    if (data.Type == ItemType::None)
        return;
    if (data.Type == ItemType::NoAds || data.Type == ItemType::Pack_NoAds) {
        for (int i = _datas.Count() - 1; i >= 0; --i)
            if (_datas[i].Type == ItemType::NoAds || _datas[i].Type == ItemType::Pack_NoAds) {
                _waiting.erase(_datas[i].ShopId());
                _datas.RemoveAt(i);
            }
        return;
    }
    if (!data.IsNonConsumable)
        return;
    for (int i = 0; i < _datas.Count(); ++i)
        if (_datas[i].ShopId() == data.ShopId()) {
            _waiting.erase(data.ShopId());
            _datas.RemoveAt(i);
            return;
        }
}
