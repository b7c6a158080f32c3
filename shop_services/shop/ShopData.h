#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/master/game/ShopDAO.h"
#include "outgame/item/ItemData.h"
#include "outgame/item/ItemType.h"
#include "outgame/item/ShopCostType.h"

using ShopRow = std::shared_ptr<Shared::Database::Game::ShopDTO>;

// One entry on sale, ready to show.
struct ShopData {
    ShopRow Dto;
    ItemType Type = ItemType::None;
    ShopCostType CostType = ShopCostType::Free;
    std::string Name;
    // The store price with its currency code for store purchases; the waiting text until the store has
    // connected; "" for other costs.
    std::string PriceText;
    std::vector<ItemData> Rewards;
    bool CanPurchase = true;
    bool IsNonConsumable = false;

    bool IsPack() const {
        return Type == ItemType::Pack || Type == ItemType::Pack_Starter || Type == ItemType::Pack_NoAds;
    }
    int ShopId() const { return Dto ? Dto->Id : 0; }
};
