#pragma once

#include <functional>
#include <string>

#include "app/mvvm/Singleton.h"
#include "engine/async/Task.h"

// The store's purchasing, started at boot. The start waits for the store's cloud services; the
// connection and the product flow build on it.
class PurchaseService : public Shared::Singleton<PurchaseService> {
public:
    using ApplyPurchase = std::function<void(const std::string& storeId)>;
    // Starts the store's services; onApply will grant each bought product.
    Engine::Task<void> InitPurchaseSDK(ApplyPurchase onApply);
    bool IsServicesReady() const { return _servicesReady; }

private:
    friend class Shared::Singleton<PurchaseService>;
    PurchaseService() = default;
    ApplyPurchase _onApply;
    bool _servicesReady = false;
};
