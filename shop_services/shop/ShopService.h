#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "data/master/game/ShopPackDAO.h"
#include "data/master/game/ShopPackDetailDAO.h"
#include "shop_services/receipt/IapProductService.h"
#include "shop_services/shop/ShopData.h"

using ShopPackRow = std::shared_ptr<Shared::Database::Game::ShopPackDTO>;
using ShopPackDetailRow = std::shared_ptr<Shared::Database::Game::ShopPackDetailDTO>;

// What the shop sells now and how each shop row becomes an entry.
class ShopService : public Shared::Singleton<ShopService> {
public:
    // The rows on sale now (term and version), by sort order (ties in table order), bought non-consumables
    // left out, and the ad-removal offers left out once ads are removed.
    std::vector<ShopData> GetArrivalShops() const;
    // The entry of the first row whose shop_id column is shopId (skins sold in the shop); nullopt without
    // one.
    std::optional<ShopData> GetShopData(int shopId) const;
    ShopRow GetShopByIapId(int iapId) const;
    ShopPackRow GetPack(int packId) const;
    std::vector<ShopPackDetailRow> GetPackDetails(int packId) const;
    // The pack's contents as reward lines, in table order.
    std::vector<ItemData> GetPackRewards(int packId) const;
    static bool IsPack(ItemType type);
    static bool IsUnlock(const Shared::Database::Game::ShopDTO& dto);
    ShopData CreateShopData(const ShopRow& shop) const;
    // Price text again (the store has connected since the entry was made).
    void UpdatePriceText(ShopData& data) const;
    std::optional<ShopData> GetArrivalNoAdsShop() const;

private:
    friend class Shared::Singleton<ShopService>;
    ShopService() = default;
};
