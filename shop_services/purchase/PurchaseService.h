#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "engine/async/Task.h"
#include "engine/core/Life.h"
#include "engine/rx/Subject.h"
#include "shop_services/purchase/GrantResult.h"
#include "shop_services/purchase/Purchaser.h"
#include "shop_services/receipt/IapProductService.h"
#include "shop_services/receipt/PurchaseStatus.h"

// A player purchase whose payment the store deferred: Waiting when deferred, then Delivered once granted, or
// Failed when the payment was declined or its grant could not be made.
struct DeferredPayment {
    enum class State { Waiting, Delivered, Failed };
    std::string StoreId;
    std::string TransactionId;
    State Status = State::Waiting;
};

// Store purchases: connecting, buying, restoring, and the grant of every delivered transaction. A
// transaction is confirmed to the store only once its grant and its purchase record are saved together;
// one that cannot be granted stays with the store (its record says why) and comes again. Each
// transaction is granted once, keyed by its transaction id, whatever path delivers it. Failures report a
// PurchaseStatus code, or 0 for a cancel or another store failure.
class PurchaseService : public Shared::Singleton<PurchaseService> {
public:
    using IapProductDTO = Shared::Database::Game::IapProductDTO;
    using ApplyPurchase = std::function<GrantResult(const IapProductDTO&)>;
    using SuccessFn = std::function<void()>;
    using FailFn = std::function<void(int code)>;

    // The price text shown while the store has not connected yet.
    static constexpr const char* WaitingPriceText = "...";
    // How long a cancelled purchase waits for a payment that went through all the same.
    static constexpr double CancelWaitSeconds = 3.0;

    ~PurchaseService();

    // Keeps the grant step, starts the store's services and connects once they are up.
    Engine::Task<void> InitPurchaseSDK(ApplyPurchase onApplyPurchase);
    // Connects unless connected; a call while a connection is under way waits for the same outcome.
    void Init(SuccessFn onSuccess, std::function<void()> onFail);
    // A player purchase with a new purchase record.
    void Purchase(const IapProductRow& dto, SuccessFn onSuccess, FailFn onFail);
    void Purchase(const IapProductRow& dto, std::function<int()> addPlayerReceipt, SuccessFn onSuccess,
                  FailFn onFail);
    // Grants and confirms, one at a time, the transactions delivered and not yet confirmed.
    void RestorePurchases(SuccessFn onSuccess, FailFn onFail);

    bool IsConnected() const { return _purchaser->IsInitialized(); }
    bool IsPurchaseProcessing() const { return _isPurchaseProcessing; }
    // The product has a delivered transaction that is not confirmed yet.
    bool IsPendingIapProduct(const IapProductDTO* dto) const;
    // A purchase of the product waits for a deferred payment (the shop shows it as waiting).
    bool IsWaitingIapProduct(const IapProductDTO* dto) const;
    bool HasPendingReceipt() const { return !_purchaser->GetPendingProducts().empty(); }
    // "1.99USD"; the waiting text before the store has connected; "" without a product or for one the
    // store does not sell.
    std::string GetPriceStringWithIsoCurrencyCode(const IapProductDTO* entity) const;
    float GetPrice(const IapProductDTO* entity) const;
    std::string GetPriceString(const IapProductDTO* entity) const;
    // Fires once the store has connected (prices can be read).
    Engine::Rx::Observable<Engine::Unit> OnConnected() const { return _onConnected; }
    // Each deferral of a player purchase and its end, after the buyer's own answer.
    Engine::Rx::Observable<DeferredPayment> OnDeferredPayment() const { return _onDeferredPayment; }

private:
    friend class Shared::Singleton<PurchaseService>;
    PurchaseService();

    enum class Mode { Purchase, Restore };
    // A player purchase waiting for its transaction.
    struct Buyer {
        std::uint64_t Serial = 0;
        int ReceiptId = 0;
        std::string StoreId;
        SuccessFn OnSuccess;
        FailFn OnFail;
        std::uint64_t CancelTimer = 0;
        // The transaction whose payment the store deferred; none for a purchase never deferred.
        std::optional<std::string> DeferredTransaction;
    };
    using Done = std::function<void(bool granted, int code)>;

    Engine::Task<void> ConnectForSetUp();
    void OnConnectedStore();
    void OnConnectFailed();
    void OnProcessing(const Sdk::Product& product);
    void OnDeferred(const Sdk::Product& product);
    void OnFailed(const Sdk::Product& product, Sdk::PurchaseFailureReason reason);

    void DoPurchase(const IapProductRow& dto, const std::function<int()>& addPlayerReceipt,
                    SuccessFn onSuccess, FailFn onFail);
    void FailCurrent(Sdk::PurchaseFailureReason reason);
    void EndCancelWait(std::uint64_t serial);
    void End(Buyer& buyer, bool granted, int code);
    // Whether a delivered transaction is the one the waiting purchase asked for.
    bool BelongsToCurrent(const Sdk::Product& product) const;

    void ProcessTransaction(const Sdk::Product& product, std::optional<Buyer> buyer, Mode mode, Done done);
    void Settle(const Sdk::Product& product, std::optional<Buyer> buyer, Mode mode, Done done);
    void Confirm(const Sdk::Product& product);
    void RestoreNext();

    std::unique_ptr<Purchaser> _purchaser;
    ApplyPurchase _onApplyPurchase;
    bool _isPurchaseProcessing = false;
    bool _isProcessing = false;
    std::optional<Buyer> _current;
    std::map<std::string, Buyer> _deferred; // by transaction id
    std::set<std::string> _inProcess;       // transactions between delivery and their end
    std::set<std::string> _unsaved;         // granted in this run, the save failed: not confirmed
    std::vector<std::pair<SuccessFn, std::function<void()>>> _connectWaiters;
    struct Restore {
        SuccessFn OnSuccess;
        FailFn OnFail;
        std::deque<Sdk::Product> Queue;
        int Failure = 0;
    };
    std::optional<Restore> _restore;
    std::uint64_t _nextSerial = 1;
    Engine::Rx::Subject<Engine::Unit> _onConnected;
    Engine::Rx::Subject<DeferredPayment> _onDeferredPayment;
    Engine::LifeOwner _life;
};
