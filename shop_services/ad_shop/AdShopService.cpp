#include "shop_services/ad_shop/AdShopService.h"

#include "data/service/ParameterService.h"

void AdShopService::Init() {
    _maxCoinRewardCount = ParameterService::I().GetInt("shop_max_coin_reward_count");
    _isInitialized = true;
}
