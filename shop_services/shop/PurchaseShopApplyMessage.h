#pragma once

#include <utility>
#include <vector>

#include "outgame/item/ItemData.h"
#include "shop_services/shop/ShopData.h"

// A bought product's rewards, for the shop screen (published on the default message broker after the grant).
struct PurchaseShopApplyMessage {
    PurchaseShopApplyMessage(ShopRow shop, ItemData reward, bool isShowConfirm)
        : Shop(std::move(shop)), Rewards{std::move(reward)}, IsShowConfirm(isShowConfirm) {}
    PurchaseShopApplyMessage(ShopRow shop, std::vector<ItemData> rewards, bool isShowConfirm)
        : Shop(std::move(shop)), Rewards(std::move(rewards)), IsShowConfirm(isShowConfirm) {}

    ShopRow Shop;
    std::vector<ItemData> Rewards;
    bool IsShowConfirm = false;
    bool IsRestore = false;
};
