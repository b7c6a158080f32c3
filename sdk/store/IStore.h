#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Life.h"
#include "engine/core/WeakRef.h"
#include "sdk/store/StoreTypes.h"

namespace Sdk {

// The store refused to start a purchase.
class StoreException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The connected store's products and purchases. Handed to the listener when the connection is made; the
// handle resolves to nothing once the connection is gone (a restart).
class IStoreController {
public:
    virtual ~IStoreController() = default;
    // The product of that store id, or nullopt for one the app did not ask for.
    virtual std::optional<Product> GetProduct(const std::string& storeId) = 0;
    virtual std::vector<Product> Products() = 0;
    // Starts a purchase; the listener hears its end. Throws StoreException when the store refuses to start.
    virtual void InitiatePurchase(const Product& product) = 0;
    // Finishes the product's transaction: a consumable goes, a non-consumable stays owned. Answers at once.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
};

// The store's extensions: deferred payments and restoring transactions.
class IStoreExtensions {
public:
    virtual ~IStoreExtensions() = default;
    // Whether the product's transaction waits for a payment that was deferred.
    virtual bool IsDeferred(const Product& product) = 0;
    // Delivers every unfinished transaction to the listener, then answers (true, "") or (false, error).
    virtual void RestoreTransactions(Engine::LifeRef owner,
                                     std::function<void(bool ok, const std::string& error)> onDone) = 0;
};

// What the store tells the app. Every call comes on the main thread on a later frame than the call that
// caused it, and none comes once the listener's owner has gone.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized(Engine::WeakRef<IStoreController> controller,
                               Engine::WeakRef<IStoreExtensions> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    // A transaction to grant: a purchase just made, a deferred payment completed, or one left unfinished.
    virtual ProcessResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
    virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& description) = 0;
};

// The store's in-app purchasing, with the engine's cloud-services start it needs first.
class IStore {
public:
    virtual ~IStore() = default;
    // Completes with true when the cloud services are up, false when they failed.
    virtual Engine::Task<bool> InitializeServices() = 0;
    // Connects to the store for these products. The listener hears OnInitialized or OnInitializeFailed, then
    // each unfinished transaction of the account through ProcessPurchase, one per frame. onDeferred hears
    // each purchase whose payment was deferred.
    virtual void Initialize(Engine::WeakRef<IStoreListener> listener,
                            const std::vector<ProductDefinition>& products,
                            std::function<void(const Product&)> onDeferred) = 0;
};

} // namespace Sdk
