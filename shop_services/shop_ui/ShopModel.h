#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "app/mvvm/Model.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "shop_services/shop/ShopData.h"

struct DeferredPayment;

// The entries on sale as the shop shows them, with the purchase state, the video coins left today and the
// wait until the free coins come back. Read once when made.
class ShopModel : public Shared::MVVM::Model {
public:
    using Action = std::function<void()>;
    using FailAction = std::function<void(int)>;

    ShopModel();
    ~ShopModel() override;
    void Dispose() override;

    const Engine::Rx::ReactiveCollection<ShopData>& Datas() const { return _datas; }
    Engine::Rx::ReadOnlyReactiveProperty<bool> IsLoading() const { return _isLoading.ToReadOnly(); }
    Engine::Rx::Observable<int> OnFailBuy() const { return _onFailBuy.AsObservable(); }
    Engine::Rx::ReadOnlyReactiveProperty<int> RemainAdCount() const { return _remainAdCount.ToReadOnly(); }
    Engine::Rx::ReadOnlyReactiveProperty<std::int64_t> DailyResetTime() const {
        return _dailyResetTime.ToReadOnly();
    }
    // The shop id of an entry whose store payment started or stopped waiting (deferred by the store);
    // IsWaiting tells which. A waiting entry leaves the list only once its payment is delivered.
    Engine::Rx::Observable<int> OnWaitingChanged() const { return _onWaitingChanged.AsObservable(); }
    bool IsWaiting(int shopId) const { return _waiting.count(shopId) > 0; }

    void UpdateDailyResetTime();
    std::optional<ShopData> GetNoAdsShopData() const;
    void BuyWithPurchase(const ShopData& data, Action onSuccess, FailAction onFail);
    void BuyWithPurchase(int iapId, Action onSuccess, FailAction onFail);
    void BuyWithAd(const ShopData& data);
    void BuyWithFree(const ShopData& data);
    void RemoveShopItem(int shopId);
    void RemoveShopItem(const ShopData& data);

private:
    Engine::Rx::ReactiveCollection<ShopData> _datas;
    Engine::Rx::ReactiveProperty<bool> _isLoading{false};
    Engine::Rx::Subject<int> _onFailBuy;
    Engine::Rx::ReactiveProperty<int> _remainAdCount{0};
    Engine::Rx::ReactiveProperty<std::int64_t> _dailyResetTime{0};
    // A deferral of the store purchase under way ends the busy state; the entry stays, marked waiting.
    void OnDeferredPayment(const DeferredPayment& payment);
    void SetWaiting(int shopId, bool waiting);
    // The store id an entry sells; "" for entries not bought through the store.
    static std::string StoreIdOf(const ShopData& data);

    Engine::Rx::Subject<int> _onWaitingChanged;
    std::set<int> _waiting;
    // The store purchase under way (its iap id), to tell its deferral.
    int _buyingIapId = 0;
    Engine::Rx::Disposable _deferredPayments;
    // Answers of a purchase that outlive this model reach nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
