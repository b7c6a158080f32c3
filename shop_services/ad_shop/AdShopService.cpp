/*
 * Counts the coin rewards taken since the last reset in the player's saved row and grants new ones
 * below the cap. Init must run first: until then the cap is 0 and each claim goes to onFail.
 */
#include "shop_services/ad_shop/AdShopService.h"

#include <algorithm>

#include "app/time/KelTimeUtil.h"
#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "outgame/item/ItemService.h"

using Shared::Database::DBModel;

void AdShopService::Init() {
    _maxCoinRewardCount = ParameterService::I().GetInt("shop_max_coin_reward_count");
    _isInitialized = true;
}

int AdShopService::UpdateCoinRewardCount() {
    auto& table = DBModel::I().Player.PlayerAdShop;
    auto* row = table.Value();
    if (!row)
        return 0;
    // A time of 0 marks a row that has never been reset, so it gets its first timestamp here.
    if (row->LastResetTime == 0 || KelTimeUtil::IsOverDateLine(row->LastResetTime)) {
        row->CoinRewardCount = 0;
        row->LastResetTime = KelTimeUtil::GetNow();
        table.Save(*row);
    }
    // The floor matters if the cap drops below the saved count: cap 5 with 7 taken gives 0, not
    // -2.
    return std::max(_maxCoinRewardCount - row->CoinRewardCount, 0);
}

void AdShopService::ReciveCoinReward(const Shared::Database::Game::ShopDTO& dto,
                                     const std::function<void(int)>& onSuccess,
                                     const std::function<void()>& onFail) {
    // Runs first so a count from before the date line cannot block this claim.
    UpdateCoinRewardCount();
    auto& table = DBModel::I().Player.PlayerAdShop;
    auto* row = table.Value();
    if (!row || row->CoinRewardCount >= _maxCoinRewardCount) {
        if (onFail)
            onFail();
        return;
    }
    row->CoinRewardCount += 1;
    table.Save(*row);
    ItemService::I().Recive(dto.ItemType, dto.ItemId, dto.ItemCount);
    if (onSuccess)
        onSuccess(std::max(_maxCoinRewardCount - row->CoinRewardCount, 0));
}
