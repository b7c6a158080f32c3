#pragma once

#include <functional>
#include <string>

#include "app/mvvm/Singleton.h"
#include "data/master/game/IapProductDAO.h"
#include "shop_services/purchase/GrantResult.h"

// Which store products may still be bought, and the grant of a bought one (counted in
// player_purchaser_shop, granted through the grant point).
class PurchaserShopService : public Shared::Singleton<PurchaserShopService> {
public:
    using IapProductDTO = Shared::Database::Game::IapProductDTO;

    // False for none; true for a consumable; a non-consumable until it has been bought once; false for any
    // other type.
    bool CanPurchased(const IapProductDTO* dto) const;
    // A store purchase of that product number; a product that cannot be bought fails with 0 and never
    // reaches the store.
    void Purchase(int iapId, std::function<void()> onSuccess, std::function<void(int)> onFail);
    // The grant of one bought transaction. The shop row is looked up first: without one nothing is counted
    // or granted. A non-consumable counted before is not granted again (AlreadyOwned).
    GrantResult ApplyPurchase(const IapProductDTO& iapProduct);

    // The design event of a purchase ("Purchase:<iap id>"); the analytics service installs its sender.
    void SetPurchaseEventSender(std::function<void(const std::string&)> sender) {
        _sendEvent = std::move(sender);
    }

private:
    friend class Shared::Singleton<PurchaserShopService>;
    PurchaserShopService() = default;
    std::function<void(const std::string&)> _sendEvent;
};
