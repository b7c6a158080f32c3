/*
 * Turns reward lines into owned things and supplies their display texts. A reward id is looked up
 * as a list of lines, and each overload of Recive narrows down to the one taking an enum type,
 * which hands the grant to the wallet, skin, booster or purchase service. The text and path
 * helpers are static and depend only on their arguments.
 */
#include "outgame/item/ItemService.h"

#include <cstdio>

#include "app/log/DebugLog.h"
#include "app/util/EnumConvertUtil.h"
#include "data/model/DBModel.h"
#include "outgame/booster/BoosterService.h"
#include "outgame/booster/BoosterTypeName.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "outgame/skin/SkinService.h"
#include "outgame/wallet/WalletService.h"

using Shared::Database::DBModel;

namespace {
// Pads to at least four digits: 7 gives "0007", while 12345 stays whole.
std::string FourDigits(int id) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d", id);
    return buf;
}
} // namespace

std::vector<ItemData> ItemService::GetItemDatas(int rewardId) const {
    std::vector<ItemData> out;
    // Scans the whole reward table on each call, since rows are matched by RewardId and several
    // may share one.
    for (const auto& row : DBModel::I().Game.Reward.Values())
        if (row->RewardId == rewardId)
            out.emplace_back(row->ItemType, row->ItemId, row->ItemCount);
    return out;
}

void ItemService::Recive(ItemType type, int itemId, int itemCount) {
    // Ad removal and skins are exempt because their grants never use the count. Zero is let
    // through.
    if (itemCount < 0 && type != ItemType::NoAds && type != ItemType::Skin) {
        DebugLog::LogWarning("A reward line with a negative count was refused");
        return;
    }
    switch (type) {
    case ItemType::NoAds:
        PlayerPurchaseProductService::I().SetNoAds();
        break;
    case ItemType::Coin:
        WalletService::I().AddCoin(itemCount);
        break;
    case ItemType::Skin:
        SkinService::I().Unlock(itemId);
        break;
    case ItemType::Booster:
        BoosterService::I().Add(itemId, itemCount, true);
        break;
    default:
        break;
    }
}

void ItemService::Recive(std::span<const ItemData> datas) {
    // Each line is saved by its own service as it is granted: a transaction around the list would let a
    // failed final commit pass for saved rows.
    for (const auto& data : datas)
        Recive(data);
}

void ItemService::Recive(std::string_view itemType, int itemId, int itemCount) {
    Recive(EnumConvertUtil::Str2ItemType<ItemType>(itemType), itemId, itemCount);
}

void ItemService::Recive(int rewardId) {
    // An id with no rows yields an empty list, so nothing is granted.
    Recive(GetItemDatas(rewardId));
}

std::string ItemService::GetCountText(ItemType type, int, int itemCount) {
    switch (type) {
    case ItemType::Item:
        return "×" + std::to_string(itemCount);
    case ItemType::InfiniteHeart:
        // Whole hours are shown in hours, the rest in minutes with leftover seconds dropped: 7200
        // gives "2h", 5400 gives "90m", 3661 gives "61m" and 0 gives "0h".
        if (itemCount % 3600 == 0)
            return std::to_string(itemCount / 3600) + "h";
        return std::to_string(itemCount / 60) + "m";
    case ItemType::Coin:
        return std::to_string(itemCount);
    default:
        return "";
    }
}

std::string ItemService::GetThumbPath(ItemType type, int itemId) {
    switch (type) {
    case ItemType::Coin:
        return "Sprites/Item/coin";
    case ItemType::Item:
        return "Sprites/Item/" + FourDigits(itemId);
    case ItemType::Skin:
        return "Sprites/Skin/" + FourDigits(itemId);
    case ItemType::Booster: {
        auto name = BoosterTypeName(static_cast<BoosterType>(itemId));
        // A booster value without a name falls back to its number, so the path still tells it
        // apart.
        if (name.empty())
            return "Sprites/Booster/" + std::to_string(itemId);
        std::string lower(name);
        // Only A to Z are changed, so the path does not depend on the locale.
        for (auto& c : lower)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return "Sprites/Booster/" + lower;
    }
    default:
        return "";
    }
}
