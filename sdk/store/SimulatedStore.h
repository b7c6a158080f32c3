#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/storage/StoreResult.h"
#include "sdk/core/AnswerQueue.h"
#include "sdk/core/CallLog.h"
#include "sdk/core/ScriptQueue.h"
#include "sdk/screens/IPurchaseSheet.h"
#include "sdk/store/IStore.h"
#include "sdk/store/Receipt.h"
#include "sdk/store/StoreAccount.h"

namespace Sdk {

// A product the simulated store sells.
struct CatalogueEntry {
    std::string StoreId;
    std::string Price = "0.99"; // decimal text; its scale is kept ("2.00")
    std::string Currency = "USD";
    std::string PriceString; // empty: made from the currency and the price ("$0.99")
    std::string Title;       // empty: the store id
    bool Available = true;
};

enum class ConnectOutcome { Ok, Fail, Never };

enum class PurchaseOutcome {
    Success,          // a new transaction is delivered with ProcessPurchase
    Deferred,         // delivered while IsDeferred, then onDeferred; see CompleteDeferred, DeclineDeferred
    Cancelled,        // OnPurchaseFailed(UserCancelled)
    CancelledButPaid, // the same, but the payment went through: an unfinished transaction stays behind
    Failed,           // OnPurchaseFailed(reason)
    FailedWithDescription, // OnPurchaseFailed(description with reason and message)
    Throws,                // InitiatePurchase throws StoreException
};

struct PurchaseScript {
    PurchaseOutcome Outcome = PurchaseOutcome::Success;
    PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;
    std::string Message;
    ReceiptForm Receipt = ReceiptForm::Valid;

    static PurchaseScript Make(PurchaseOutcome outcome,
                               PurchaseFailureReason reason = PurchaseFailureReason::Unknown,
                               std::string message = "", ReceiptForm receipt = ReceiptForm::Valid) {
        return PurchaseScript{outcome, reason, std::move(message), receipt};
    }
    static PurchaseScript Success(ReceiptForm receipt = ReceiptForm::Valid) {
        return Make(PurchaseOutcome::Success, PurchaseFailureReason::Unknown, "", receipt);
    }
    static PurchaseScript Deferred() { return Make(PurchaseOutcome::Deferred); }
    static PurchaseScript Cancelled() {
        return Make(PurchaseOutcome::Cancelled, PurchaseFailureReason::UserCancelled);
    }
    static PurchaseScript CancelledButPaid() {
        return Make(PurchaseOutcome::CancelledButPaid, PurchaseFailureReason::UserCancelled);
    }
    static PurchaseScript Failed(PurchaseFailureReason reason) {
        return Make(PurchaseOutcome::Failed, reason);
    }
    static PurchaseScript FailedWithDescription(PurchaseFailureReason reason, std::string message) {
        return Make(PurchaseOutcome::FailedWithDescription, reason, std::move(message));
    }
    static PurchaseScript Throws() { return Make(PurchaseOutcome::Throws); }
};

struct StoreControls {
    bool ServicesInitOk = true;
    double ServicesInitDelay = 0.2;
    ConnectOutcome Connect = ConnectOutcome::Ok;
    InitializationFailureReason ConnectFailure = InitializationFailureReason::PurchasingUnavailable;
    std::string ConnectFailureMessage; // set: failures come in the listener's form with a message
    double ConnectDelay = 0.3;
    double PurchaseDelay = 0.5; // without a purchase sheet: from the purchase to its answer
    double RestoreDelay = 0.3;
    bool RestoreFails = false;
    std::string RestoreError = "restore failed";
    // Owned non-consumables are delivered again at each connection (after the unfinished transactions).
    bool RedeliverOwnedAtConnect = false;
    // Products missing from the catalogue are sold at the default price; off: they are unavailable.
    bool ListUnknownProducts = true;
    std::string DefaultPrice = "0.99";
    std::string DefaultCurrency = "USD";
    std::string PackageName = "com.kel.ballrope";
};

// The simulated store. The player's account lives on the store's side: it survives SimulateRestart and
// SimulateReinstall, and is kept in a file of its own when SetAccountFile names one. The network is the
// platform's reachability (DeviceIsOnline): without it the store does not connect, purchases and restores
// fail (also when it drops while they run) and confirmations do not reach the store, so the transaction
// stays unfinished and comes again.
class SimulatedStore final : public IStore {
public:
    using Interface = IStore;

    SimulatedStore();
    ~SimulatedStore() override;

    Engine::Task<bool> InitializeServices() override;
    void Initialize(Engine::WeakRef<IStoreListener> listener, const std::vector<ProductDefinition>& products,
                    std::function<void(const Product&)> onDeferred) override;

    // Controls.
    StoreControls& Controls() { return _controls; }
    void SetCatalogue(std::vector<CatalogueEntry> catalogue) { _catalogue = std::move(catalogue); }
    const std::vector<CatalogueEntry>& Catalogue() const { return _catalogue; }
    // One script per purchase, in order; Success when none is queued.
    ScriptQueue<PurchaseScript>& Purchases() { return _purchases; }
    // The deferred payment went through: the transaction is delivered again, no longer deferred.
    bool CompleteDeferred(const std::string& transactionId);
    // The deferred payment was declined: the transaction is dropped and the listener hears a failure
    // (PaymentDeclined) of it.
    bool DeclineDeferred(const std::string& transactionId);
    // The app was stopped and started again: connections, purchases and answers on their way are gone; the
    // account is read again from its file when it has one.
    void SimulateRestart();
    // The app was removed and installed again: a restart, and the app's data folder (the runtime's persistent
    // data folder) is emptied. Refused when that folder is not absolute, is a root, or holds the account
    // file.
    Engine::StoreStatus SimulateReinstall();
    // Keeps the account in this file (read now; a damaged file is set aside as "<name>.damaged").
    Engine::StoreStatus SetAccountFile(const std::filesystem::path& path);
    void SetPurchaseSheet(std::shared_ptr<IPurchaseSheet> sheet) { _sheet = std::move(sheet); }

    // For tests to read.
    const CallLog& Log() const { return _log; }
    const StoreAccount& Account() const { return _account; }
    const std::string& LastTransactionId() const { return _lastTransactionId; }
    bool IsConnected() const { return _connection != nullptr; }
    bool IsPurchaseInFlight() const { return _purchase.has_value(); }

private:
    class Controller;
    class Extensions;
    struct Connection;
    struct InFlightPurchase {
        std::uint64_t Serial = 0;
        Product Item;
        PurchaseScript Script;
    };

    // Controller and extensions calls.
    std::optional<Product> GetProduct(const std::string& storeId);
    std::vector<Product> Products();
    void InitiatePurchase(const Product& product);
    void ConfirmPendingPurchase(const Product& product);
    bool IsDeferred(const Product& product);
    void RestoreTransactions(Engine::LifeRef owner, std::function<void(bool, const std::string&)> onDone);

    void AnswerConnect(Engine::WeakRef<IStoreListener> listener, std::vector<ProductDefinition> products,
                       std::function<void(const Product&)> onDeferred);
    void FailConnect(IStoreListener& listener, InitializationFailureReason reason);
    void AnswerPurchase(std::uint64_t serial, bool bought);
    void FailPurchase(const Product& product, PurchaseFailureReason reason);
    // Delivers these transactions one per frame, then runs `then` (unless the connection changed).
    void DeliverInTurn(std::vector<std::string> transactionIds, std::function<void()> then);
    void DeliverStep(std::shared_ptr<std::vector<std::string>> ids, std::size_t index,
                     std::uint64_t connection, std::shared_ptr<std::function<void()>> then);
    void Deliver(const std::string& transactionId);

    Product CatalogueProduct(const ProductDefinition& definition) const;
    Product WithReceipt(Product product) const;
    const ProductDefinition* Definition(const std::string& storeId) const;
    StoreTransaction NewTransaction(const Product& product, TransactionState state, ReceiptForm form);
    std::string MakeReceipt(const std::string& transactionId, const std::string& storeId, bool pending,
                            ReceiptForm form) const;
    IStoreListener* Listener() const;
    Engine::LifeRef ListenerLife() const;
    void SaveAccount();

    StoreControls _controls;
    std::vector<CatalogueEntry> _catalogue;
    ScriptQueue<PurchaseScript> _purchases;
    std::shared_ptr<IPurchaseSheet> _sheet;

    CallLog _log{"Sdk.Store"};
    AnswerQueue _answers;
    StoreAccount _account;
    std::optional<std::filesystem::path> _accountFile;
    std::unique_ptr<Connection> _connection;
    std::uint64_t _connectionSerial = 0;
    std::optional<InFlightPurchase> _purchase;
    std::uint64_t _nextPurchaseSerial = 1;
    std::string _lastTransactionId;
};

} // namespace Sdk
