/*
 * Hands out the free coins once per interval, using the last taking time in the player's row, and
 * tells how long the wait still is. Init must run first: until then the interval is 0 and every
 * take is refused.
 */
#include "shop_services/free_shop/FreeShopService.h"

#include <algorithm>
#include <limits>

#include "app/time/KelTimeUtil.h"
#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "outgame/item/ItemService.h"

using Shared::Database::DBModel;

void FreeShopService::Init() {
    const std::int64_t seconds = ParameterService::I().GetInt("shop_free_coin_reward_interval");
    _interval = seconds > 0 ? seconds : 86400;
    _isInitialized = true;
}

void FreeShopService::ReciveDailyCoinReward(const Shared::Database::Game::ShopDTO& dto,
                                            const std::function<void()>& onSuccess,
                                            const std::function<void()>& onFail) {
    auto& table = DBModel::I().Player.PlayerFreeShop;
    auto* row = table.Value();
    const auto now = KelTimeUtil::GetNow();
    // A time of 0 means never taken. With an interval of 86400 and a take at 1000, a press at
    // 87399 is refused and one at 87400 goes through.
    if (!row || _interval <= 0 ||
        (row->DailyCoinReciveTime != 0 && now - row->DailyCoinReciveTime < _interval)) {
        if (onFail)
            onFail();
        return;
    }
    row->DailyCoinReciveTime = now;
    table.Save(*row);
    ItemService::I().Recive(dto.ItemType, dto.ItemId, dto.ItemCount);
    if (onSuccess)
        onSuccess();
}

std::int64_t FreeShopService::GetDailyCoinRewardResetRamainTime() const {
    if (_interval <= 0)
        return std::numeric_limits<std::int64_t>::max();
    const auto* row = DBModel::I().Player.PlayerFreeShop.Value();
    if (!row || row->DailyCoinReciveTime <= 0)
        return 0;
    // Taken at 1000 with an interval of 86400, at 80000 this gives 7400; past 87400 it stays at 0.
    return std::max<std::int64_t>(row->DailyCoinReciveTime + _interval - KelTimeUtil::GetNow(), 0);
}
