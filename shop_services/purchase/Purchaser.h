#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/WeakRef.h"
#include "sdk/store/IStore.h"

// The store's listener: keeps the connection, the transactions delivered and not yet confirmed, and hands
// every store answer to the purchase service's handlers. Every delivery is answered Pending: the game
// confirms each transaction itself once its grant is saved.
class Purchaser final : public Sdk::IStoreListener {
public:
    struct Handlers {
        std::function<void()> OnConnected;
        std::function<void()> OnConnectFailed;
        std::function<void(const Sdk::Product&)> OnProcessing;
        std::function<void(const Sdk::Product&)> OnDeferred;
        std::function<void(const Sdk::Product&, Sdk::PurchaseFailureReason)> OnFailed;
    };

    explicit Purchaser(Handlers handlers) : _handlers(std::move(handlers)) {}

    // Starts a connection for these products unless one is made or under way.
    void Initialize(const std::vector<Sdk::ProductDefinition>& products);
    bool IsInitialized() const { return _storeController.Get() && _extensionProvider.Get(); }
    bool IsConnecting() const { return _connecting; }

    std::optional<Sdk::Product> GetProduct(const std::string& productId) const;
    std::vector<Sdk::Product> GetProducts() const;
    bool IsDeferred(const Sdk::Product& product) const;
    // Starts the store's purchase sheet; the reason when it could not be started.
    std::optional<Sdk::PurchaseFailureReason> Purchase(const std::string& productId);
    // False (nothing sent) without a connection or network.
    bool ConfirmPendingPurchase(const Sdk::Product& product);
    static bool HasNetworkConnection();
    // Asks the store to deliver its unfinished transactions again; onDone(false) without a connection.
    void RestoreTransactions(std::function<void(bool ok)> onDone);

    // Transactions delivered and not confirmed, oldest first, one per transaction id.
    const std::vector<Sdk::Product>& GetPendingProducts() const { return _pendingProduct; }
    void AddPendingProduct(const Sdk::Product& product);
    void RemovePendingProduct(const Sdk::Product& product);
    bool HasPendingStoreId(const std::string& storeId) const;

    // Sdk::IStoreListener
    void OnInitialized(Engine::WeakRef<Sdk::IStoreController> controller,
                       Engine::WeakRef<Sdk::IStoreExtensions> extensions) override;
    void OnInitializeFailed(Sdk::InitializationFailureReason reason) override;
    void OnInitializeFailed(Sdk::InitializationFailureReason reason, const std::string& message) override;
    Sdk::ProcessResult ProcessPurchase(const Sdk::Product& product) override;
    void OnPurchaseFailed(const Sdk::Product& product, Sdk::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const Sdk::Product& product,
                          const Sdk::PurchaseFailureDescription& description) override;

private:
    Handlers _handlers;
    Engine::WeakRef<Sdk::IStoreController> _storeController;
    Engine::WeakRef<Sdk::IStoreExtensions> _extensionProvider;
    std::vector<Sdk::Product> _pendingProduct;
    bool _connecting = false;
    Engine::LifeOwner _life;
};
