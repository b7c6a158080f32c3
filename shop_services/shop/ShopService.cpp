/*
 * Turns shop master rows into ShopData entries for display. CreateShopData is the common step: it
 * reads the item and cost types, asks the purchase services for price and availability, and
 * gathers the rewards; the shop list and the no-ads offer put their own filters around it. An
 * entry is a snapshot, so a later purchase or store connection does not change it; UpdatePriceText
 * renews the price of one already made.
 */
#include "shop_services/shop/ShopService.h"

#include <algorithm>

#include "app/log/DebugLog.h"
#include "app/time/KelUnlockUtil.h"
#include "app/util/EnumConvertUtil.h"
#include "data/model/DBModel.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "shop_services/purchase/PurchaseService.h"
#include "shop_services/shop/PurchaserShopService.h"

using Shared::Database::DBModel;

std::vector<ShopData> ShopService::GetArrivalShops() const {
    const bool noAds = PlayerPurchaseProductService::I().NoAds();
    std::vector<ShopRow> rows;
    for (const auto& row : DBModel::I().Game.Shop.Values())
        if (IsUnlock(*row))
            rows.push_back(row);
    // Stable, so rows with the same SortOrder keep their table order.
    std::stable_sort(rows.begin(), rows.end(), [](auto& a, auto& b) { return a->SortOrder < b->SortOrder; });
    std::vector<ShopData> out;
    for (const auto& row : rows) {
        auto data = CreateShopData(row);
        // Drops non-consumables already bought, and store purchases whose product row is missing.
        // Rows with another cost type keep the default true and pass.
        if (!data.CanPurchase)
            continue;
        // Applies whatever the cost type, so a player without ads is offered neither the single
        // item nor the pack.
        if (noAds && (data.Type == ItemType::NoAds || data.Type == ItemType::Pack_NoAds))
            continue;
        out.push_back(std::move(data));
    }
    return out;
}

// No filter is applied: a locked entry is returned too, and so is a non-consumable already bought,
// with CanPurchase false.
std::optional<ShopData> ShopService::GetShopData(int shopId) const {
    for (const auto& row : DBModel::I().Game.Shop.Values())
        if (row->ShopId == shopId)
            return CreateShopData(row);
    return std::nullopt;
}

// If several rows sell the same iap id, the first one wins, and its rewards are the ones
// ApplyPurchase grants.
ShopRow ShopService::GetShopByIapId(int iapId) const {
    for (const auto& row : DBModel::I().Game.Shop.Values())
        if (row->IapId == iapId)
            return row;
    return nullptr;
}

ShopPackRow ShopService::GetPack(int packId) const {
    for (const auto& row : DBModel::I().Game.ShopPack.Values())
        if (row->PackId == packId)
            return row;
    return nullptr;
}

// A pack id without details gives an empty list, and so an empty reward list in GetPackRewards.
std::vector<ShopPackDetailRow> ShopService::GetPackDetails(int packId) const {
    std::vector<ShopPackDetailRow> out;
    for (const auto& row : DBModel::I().Game.ShopPackDetail.Values())
        if (row->PackId == packId)
            out.push_back(row);
    return out;
}

std::vector<ItemData> ShopService::GetPackRewards(int packId) const {
    std::vector<ItemData> out;
    for (const auto& d : GetPackDetails(packId))
        out.emplace_back(d->ItemType, d->ItemId, d->ItemVal);
    return out;
}

// ShopData::IsPack lists the same three types; a new pack type has to be added in both places.
bool ShopService::IsPack(ItemType type) {
    return type == ItemType::Pack || type == ItemType::Pack_Starter || type == ItemType::Pack_NoAds;
}

bool ShopService::IsUnlock(const Shared::Database::Game::ShopDTO& dto) {
    return KelUnlockUtil::IsUnlock(dto.StartDate, dto.EndDate, dto.VersionIos, dto.VersionAndroid);
}

ShopData ShopService::CreateShopData(const ShopRow& shop) const {
    ShopData data;
    data.Dto = shop;
    if (!shop)
        return data;
    data.Type = EnumConvertUtil::Str2ItemType<ItemType>(shop->ItemType);
    if (shop->CostType == "Purchase") {
        auto product = IapProductService::I().GetIapProduct(shop->IapId);
        // A missing product is only logged. The entry is still built, and the null passed on below
        // makes CanPurchase false, which keeps it out of the shop list.
        if (!product)
            DebugLog::LogWarning("Shop row " + std::to_string(shop->Id) + " sells iap id " +
                                 std::to_string(shop->IapId) + ", which has no product row");
        data.PriceText = PurchaseService::I().GetPriceStringWithIsoCurrencyCode(product.get());
        data.CanPurchase = PurchaserShopService::I().CanPurchased(product.get());
        data.IsNonConsumable = product && product->ProductType == "NonConsumable";
    }
    if (!IsPack(data.Type)) {
        data.Rewards.emplace_back(shop->ItemType, shop->ItemId, shop->ItemCount);
    } else {
        // The pack row supplies only the name; without it the rewards are still gathered from the
        // detail rows.
        if (auto pack = GetPack(shop->ItemId))
            data.Name = pack->Name;
        data.Rewards = GetPackRewards(shop->ItemId);
    }
    data.CostType = EnumConvertUtil::Str2ShopCostType<ShopCostType>(shop->CostType);
    return data;
}

// Renews the text alone: CanPurchase and the rewards stay as they were when the entry was made,
// and entries with another cost are left untouched.
void ShopService::UpdatePriceText(ShopData& data) const {
    if (data.Dto && data.CostType == ShopCostType::Purchase)
        data.PriceText = PurchaseService::I().GetPriceStringWithIsoCurrencyCode(
            IapProductService::I().GetIapProduct(data.Dto->IapId).get());
}

std::optional<ShopData> ShopService::GetArrivalNoAdsShop() const {
    if (PlayerPurchaseProductService::I().NoAds())
        return std::nullopt;
    for (const auto& row : DBModel::I().Game.Shop.Values()) {
        // Only the first row whose type is exactly "NoAds" counts: if it is locked or cannot be
        // bought, the search ends with nothing and no later row is tried.
        if (row->ItemType != "NoAds")
            continue;
        if (!IsUnlock(*row))
            return std::nullopt;
        auto data = CreateShopData(row);
        if (!data.CanPurchase)
            return std::nullopt;
        return data;
    }
    return std::nullopt;
}
