#include "shop_services/free_shop/FreeShopService.h"

#include "data/service/ParameterService.h"

void FreeShopService::Init() {
    const int seconds = ParameterService::I().GetInt("shop_free_coin_reward_interval");
    _interval = seconds > 0 ? seconds : 86400;
    _isInitialized = true;
}
