#include "shop_services/purchase/PurchaseService.h"

#include "sdk/Services.h"
#include "sdk/store/IStore.h"

Engine::Task<void> PurchaseService::InitPurchaseSDK(ApplyPurchase onApply) {
    _onApply = std::move(onApply);
    auto services = Sdk::Services::Store().InitializeServices();
    _servicesReady = co_await services;
}
