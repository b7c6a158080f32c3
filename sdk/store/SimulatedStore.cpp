/*
 * Plays an app store inside the process. Initialize connects a listener for a set of products,
 * InitiatePurchase puts one purchase in flight, and its answer records a transaction in _account
 * and delivers it to ProcessPurchase, where it stays unfinished until it is completed or
 * confirmed. Answers go through _answers, so the caller has returned before the listener hears
 * them. The connection ends with a restart or is replaced by a new one, while the account lives on
 * and its open transactions are delivered again. Serials tie delayed steps to the purchase or
 * connection they belong to.
 */
#include "sdk/store/SimulatedStore.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "sdk/Services.h"

namespace Sdk {

// The handle given to the app: it holds no state of its own and forwards to the store. It belongs
// to the Connection, so the app's weak references end with that.
class SimulatedStore::Controller final : public IStoreController {
public:
    explicit Controller(SimulatedStore& store) : _store(store) {}
    std::optional<Product> GetProduct(const std::string& storeId) override {
        return _store.GetProduct(storeId);
    }
    std::vector<Product> Products() override { return _store.Products(); }
    void InitiatePurchase(const Product& product) override { _store.InitiatePurchase(product); }
    void ConfirmPendingPurchase(const Product& product) override { _store.ConfirmPendingPurchase(product); }
    Engine::WeakRef<IStoreController> Ref() { return {this, _life.Ref()}; }

private:
    SimulatedStore& _store;
    // Ends when this object is destroyed, which is what makes the references from Ref() resolve to
    // nothing.
    Engine::LifeOwner _life;
};

class SimulatedStore::Extensions final : public IStoreExtensions {
public:
    explicit Extensions(SimulatedStore& store) : _store(store) {}
    bool IsDeferred(const Product& product) override { return _store.IsDeferred(product); }
    void RestoreTransactions(Engine::LifeRef owner,
                             std::function<void(bool ok, const std::string& error)> onDone) override {
        _store.RestoreTransactions(std::move(owner), std::move(onDone));
    }
    Engine::WeakRef<IStoreExtensions> Ref() { return {this, _life.Ref()}; }

private:
    SimulatedStore& _store;
    Engine::LifeOwner _life;
};

// What lasts from one successful connect to the next or to a restart. Transactions are not kept
// here, because they must outlive it.
struct SimulatedStore::Connection {
    // Differs for each connection made, so a delayed step can tell that its own connection has
    // been replaced and not just that some connection exists.
    std::uint64_t Serial = 0;
    Engine::WeakRef<IStoreListener> Listener;
    std::function<void(const Product&)> OnDeferred;
    std::vector<ProductDefinition> Definitions;
    std::unique_ptr<Controller> Ctrl;
    std::unique_ptr<Extensions> Ext;
};

// Defined after Connection, Controller and Extensions, because deleting an object through
// std::unique_ptr needs its complete type.
SimulatedStore::SimulatedStore() = default;
SimulatedStore::~SimulatedStore() = default;

namespace {

// Four currencies get their sign in front, others their code behind: a price text of 1.99 becomes
// "$1.99" for USD and "1.99 CHF" for CHF.
std::string PriceText(const std::string& currency, const StoreDecimal& price) {
    if (currency == "USD")
        return "$" + price.ToString();
    if (currency == "EUR")
        return "\u20ac" + price.ToString();
    if (currency == "GBP")
        return "\u00a3" + price.ToString();
    if (currency == "JPY")
        return "\u00a5" + price.ToString();
    return price.ToString() + " " + currency;
}

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

// ---- Set-up and connection ----

Engine::Task<bool> SimulatedStore::InitializeServices() {
    _log.Add("InitializeServices");
    auto source = std::make_shared<Engine::TaskCompletionSource<bool>>();
    auto task = source->GetTask();
    // The result is copied now, so changing ServicesInitOk during the delay doesn't alter this
    // answer. The lambda shares ownership of the source and keeps it until then.
    _answers.Post(_controls.ServicesInitDelay,
                  [source, ok = _controls.ServicesInitOk] { source->TrySetResult(ok); });
    return task;
}

void SimulatedStore::Initialize(Engine::WeakRef<IStoreListener> listener,
                                const std::vector<ProductDefinition>& products,
                                std::function<void(const Product&)> onDeferred) {
    std::vector<std::string> args;
    std::vector<ProductDefinition> definitions;
    // The log lists the products as they were asked for, repeats included; the connection gets
    // each id once. "coins" asked as a consumable and again as another type stays a consumable.
    std::set<std::string> seen;
    for (auto& p : products) {
        args.push_back(p.StoreId + ":" + ToString(p.Type));
        if (seen.insert(p.StoreId).second)
            definitions.push_back(p); // a repeated id keeps its first type
    }
    _log.Add("Initialize", std::move(args));
    // Never is decided at the call and posts nothing. Fail is read in AnswerConnect, so that
    // setting can still change during the delay.
    if (_controls.Connect == ConnectOutcome::Never)
        return;
    // Ties the answer to the listener, so it is not given once the listener's owner has gone.
    auto life = listener.Life();
    _answers.Post(
        life, _controls.ConnectDelay,
        [this, listener, definitions = std::move(definitions), onDeferred = std::move(onDeferred)]() mutable {
            AnswerConnect(listener, std::move(definitions), std::move(onDeferred));
        });
}

// Checks go from the scripted failure to the network to the products, and the first that fails
// names the reason. A failed connect leaves an earlier connection in place.
void SimulatedStore::AnswerConnect(Engine::WeakRef<IStoreListener> listener,
                                   std::vector<ProductDefinition> products,
                                   std::function<void(const Product&)> onDeferred) {
    auto* target = listener.Get();
    if (!target)
        return;
    if (_controls.Connect == ConnectOutcome::Fail)
        return FailConnect(*target, _controls.ConnectFailure);
    if (!DeviceIsOnline())
        return FailConnect(*target, InitializationFailureReason::PurchasingUnavailable);
    // One product that can be bought is enough to connect; the rest are listed as unavailable. An
    // empty product list fails here.
    bool anyAvailable = std::any_of(products.begin(), products.end(),
                                    [&](auto& d) { return CatalogueProduct(d).AvailableToPurchase; });
    if (!anyAvailable)
        return FailConnect(*target, InitializationFailureReason::NoProductsAvailable);

    auto connection = std::make_unique<Connection>();
    connection->Serial = ++_connectionSerial;
    connection->Listener = listener;
    connection->OnDeferred = std::move(onDeferred);
    connection->Definitions = std::move(products);
    connection->Ctrl = std::make_unique<Controller>(*this);
    connection->Ext = std::make_unique<Extensions>(*this);
    // Stored before the listener is told, so that it can use the handles inside OnInitialized.
    // Assigning destroys an earlier connection, and with it the handles the app had.
    _connection = std::move(connection);
    const auto serial = _connection->Serial;
    target->OnInitialized(_connection->Ctrl->Ref(), _connection->Ext->Ref());
    // OnInitialized runs app code, which may restart the store. The serial shows whether this is
    // still the connection that was just made.
    if (!_connection || _connection->Serial != serial)
        return;

    // Ids are collected instead of transactions, because the account can change before each one's
    // turn. Unfinished ones come first, and products the app did not ask for stay in the account
    // untouched.
    std::vector<std::string> ids;
    for (auto& t : _account.Unfinished)
        if (Definition(t.StoreId))
            ids.push_back(t.TransactionId);
    // Owned products come again when the control asks for it. Deliver finds them in Owned and
    // doesn't finish them a second time.
    if (_controls.RedeliverOwnedAtConnect)
        for (auto& [storeId, t] : _account.Owned)
            if (Definition(storeId))
                ids.push_back(t.TransactionId);
    if (!ids.empty())
        DeliverInTurn(std::move(ids), {});
}

void SimulatedStore::FailConnect(IStoreListener& listener, InitializationFailureReason reason) {
    // An empty message picks the overload with the reason alone, so both forms of the callback can
    // be exercised.
    if (_controls.ConnectFailureMessage.empty())
        listener.OnInitializeFailed(reason);
    else
        listener.OnInitializeFailed(reason, _controls.ConnectFailureMessage);
}

// ---- Products ----

const ProductDefinition* SimulatedStore::Definition(const std::string& storeId) const {
    // Without a connection no product is known. The pointer leads into the connection's list and
    // is valid only as long as that connection.
    if (!_connection)
        return nullptr;
    for (auto& d : _connection->Definitions)
        if (d.StoreId == storeId)
            return &d;
    return nullptr;
}

// Needs just a definition and no connection, so AnswerConnect can use it before one exists. The
// catalogue entry comes first, then the default price if unknown products are listed, and
// otherwise a product with just its id and type.
Product SimulatedStore::CatalogueProduct(const ProductDefinition& definition) const {
    Product p;
    p.StoreId = definition.StoreId;
    p.Type = definition.Type;
    auto entry = std::find_if(_catalogue.begin(), _catalogue.end(),
                              [&](auto& e) { return e.StoreId == definition.StoreId; });
    CatalogueEntry sold;
    if (entry != _catalogue.end())
        sold = *entry;
    else if (_controls.ListUnknownProducts)
        sold = CatalogueEntry{
            definition.StoreId, _controls.DefaultPrice, _controls.DefaultCurrency, "", "", true};
    else
        return p; // unknown to the store: not available
    // A price that can't be read leaves the product without price, title or availability instead
    // of offering it at a wrong amount.
    auto price = StoreDecimal::Parse(sold.Price);
    if (!price) {
        Engine::Log::Error("sdk: the store's price of " + sold.StoreId + " is not a decimal: " + sold.Price);
        return p;
    }
    p.AvailableToPurchase = sold.Available;
    p.LocalizedPrice = *price;
    p.IsoCurrencyCode = sold.Currency;
    // Texts of the catalogue win; an empty one is derived, the price from currency and amount and
    // the title from the store id.
    p.LocalizedPriceString = sold.PriceString.empty() ? PriceText(sold.Currency, *price) : sold.PriceString;
    p.LocalizedTitle = sold.Title.empty() ? sold.StoreId : sold.Title;
    return p;
}

// Adds the receipt of the product's open transaction, or else of the owned one. The open one goes
// first because it still waits to be finished. Without either the product is returned unchanged.
Product SimulatedStore::WithReceipt(Product product) const {
    const StoreTransaction* t = _account.UnfinishedOf(product.StoreId);
    if (!t)
        t = _account.OwnedOf(product.StoreId);
    if (t) {
        product.HasReceipt = true;
        product.Receipt = t->Receipt;
        product.TransactionId = t->TransactionId;
    }
    return product;
}

std::optional<Product> SimulatedStore::GetProduct(const std::string& storeId) {
    _log.Add("GetProduct", {storeId});
    auto* d = Definition(storeId);
    if (!d)
        return std::nullopt;
    return WithReceipt(CatalogueProduct(*d));
}

std::vector<Product> SimulatedStore::Products() {
    _log.Add("Products");
    std::vector<Product> out;
    if (_connection)
        for (auto& d : _connection->Definitions)
            out.push_back(WithReceipt(CatalogueProduct(d)));
    return out;
}

// ---- Purchases ----

IStoreListener* SimulatedStore::Listener() const {
    // Null without a connection and also when the listener itself has gone, so callers have a
    // single test for both.
    return _connection ? _connection->Listener.Get() : nullptr;
}

Engine::LifeRef SimulatedStore::ListenerLife() const {
    return _connection ? _connection->Listener.Life() : Engine::LifeRef{};
}

void SimulatedStore::InitiatePurchase(const Product& product) {
    _log.Add("InitiatePurchase", {product.StoreId});
    // Looks at the next script without taking it, so a refusal below doesn't use up a scripted
    // outcome meant for a purchase that really starts. Throws is taken at once, before any refusal
    // is considered.
    const PurchaseScript& next = _purchases.Front() ? *_purchases.Front() : _purchases.Default();
    if (next.Outcome == PurchaseOutcome::Throws) {
        _purchases.Next();
        throw StoreException("the store could not start the purchase");
    }

    auto* d = Definition(product.StoreId);
    // A known product is looked up anew, so the caller's copy may be stale. An unknown one is
    // handed back as it came, for the failure to name it.
    Product item = d ? WithReceipt(CatalogueProduct(*d)) : product;
    // The order decides which reason is heard when several apply: an unavailable product is
    // reported as such even while another purchase is in flight.
    std::optional<PurchaseFailureReason> refusal;
    if (!d || !item.AvailableToPurchase)
        refusal = PurchaseFailureReason::ProductUnavailable;
    else if (_purchase)
        refusal = PurchaseFailureReason::ExistingPurchasePending;
    else if (_account.UnfinishedOf(item.StoreId) ||
             (item.Type != ProductType::Consumable && _account.OwnedOf(item.StoreId)))
        refusal = PurchaseFailureReason::DuplicateTransaction; // consumed or owned first, as on a device
    else if (!DeviceIsOnline())
        refusal = PurchaseFailureReason::PurchasingUnavailable;
    if (refusal) {
        // Even an immediate refusal is posted, so the listener doesn't hear it inside its own call
        // to InitiatePurchase.
        _answers.Post(ListenerLife(), 0.0, [this, item, reason = *refusal] { FailPurchase(item, reason); });
        return;
    }

    // The answer carries this serial back. Without it a late answer to a dropped purchase could
    // settle the next one.
    const auto serial = _nextPurchaseSerial++;
    _purchase = InFlightPurchase{serial, item, _purchases.Next()};
    if (_sheet) {
        PurchaseSheetRequest request{item.StoreId, item.LocalizedTitle, item.LocalizedPriceString};
        // The sheet may outlive the store, so the callback checks the life of _answers before it
        // touches this. The press is posted, not answered in place, because AnswerPurchase hides
        // the sheet whose button is still being handled.
        _sheet->Show(request, [this, serial, life = _answers.Life()](bool buy) {
            if (Engine::IsAlive(life))
                _answers.Post(0.0, [this, serial, buy] { AnswerPurchase(serial, buy); });
        });
        return;
    }
    // Bound to the store, not to the listener: a payment goes on when the shop screen has gone, and its
    // transaction then waits for the next listener.
    _answers.Post(_controls.PurchaseDelay, [this, serial] { AnswerPurchase(serial, true); });
}

void SimulatedStore::FailPurchase(const Product& product, PurchaseFailureReason reason) {
    if (auto* listener = Listener())
        listener->OnPurchaseFailed(product, reason);
}

void SimulatedStore::AnswerPurchase(std::uint64_t serial, bool bought) {
    // An answer whose purchase is over is ignored: after a double press the first answer clears
    // _purchase and the second finds nothing. The same holds after a restart.
    if (!_purchase || _purchase->Serial != serial)
        return;
    // Taken out and cleared before the listener is called, so the app can start its next purchase
    // from inside the callback without being told that one is pending.
    auto flight = std::move(*_purchase);
    _purchase.reset();
    if (_sheet)
        _sheet->Hide();
    // Checked again because the network can go while the purchase is in flight. No transaction is
    // recorded then, whatever the script says.
    if (!DeviceIsOnline())
        return FailPurchase(flight.Item, PurchaseFailureReason::PurchasingUnavailable);

    // Cancel on the sheet overrides the script; Buy lets the scripted outcome happen, which may
    // still be a failure.
    auto script = bought ? flight.Script : PurchaseScript::Cancelled();
    switch (script.Outcome) {
    case PurchaseOutcome::Success:
        // The transaction is recorded and saved before it is delivered, so it is not lost if no
        // listener is there to take it.
        Deliver(NewTransaction(flight.Item, TransactionState::Purchased, script.Receipt).TransactionId);
        break;
    case PurchaseOutcome::Deferred:
        // A deferred payment is delivered too; Deliver then tells onDeferred and keeps the
        // transaction open until CompleteDeferred or DeclineDeferred.
        Deliver(NewTransaction(flight.Item, TransactionState::Deferred, script.Receipt).TransactionId);
        break;
    case PurchaseOutcome::CancelledButPaid:
        // The payment is recorded but not delivered here: the app hears a cancellation now and
        // meets the transaction at the next connect or restore.
        NewTransaction(flight.Item, TransactionState::Purchased, script.Receipt);
        FailPurchase(flight.Item, PurchaseFailureReason::UserCancelled);
        break;
    case PurchaseOutcome::Cancelled:
        FailPurchase(flight.Item, PurchaseFailureReason::UserCancelled);
        break;
    case PurchaseOutcome::Failed:
        FailPurchase(flight.Item, script.Reason);
        break;
    case PurchaseOutcome::FailedWithDescription:
        if (auto* listener = Listener())
            listener->OnPurchaseFailed(
                flight.Item, PurchaseFailureDescription{flight.Item.StoreId, script.Reason, script.Message});
        break;
    case PurchaseOutcome::Throws:
        break; // thrown when the purchase was asked
    }
}

std::string SimulatedStore::MakeReceipt(const std::string& transactionId, const std::string& storeId,
                                        bool pending, ReceiptForm form) const {
    // The transaction id also serves as order id, and the signature is made from the very text
    // that goes into the receipt.
    auto data = BuildPurchaseData(transactionId, _controls.PackageName, storeId, NowMs(), pending);
    return BuildReceipt({"SimulatedStore", transactionId, data, SimulatedSignature(data)}, form);
}

// Returns a copy, because a reference into the unfinished list would not survive changes to it.
// The new entry is in the list before SaveAccount writes it.
StoreTransaction SimulatedStore::NewTransaction(const Product& product, TransactionState state,
                                                ReceiptForm form) {
    StoreTransaction t;
    t.TransactionId = _account.NewTransactionId();
    t.StoreId = product.StoreId;
    t.Type = product.Type;
    t.State = state;
    t.Receipt = MakeReceipt(t.TransactionId, t.StoreId, state == TransactionState::Deferred, form);
    _account.Unfinished.push_back(t);
    _lastTransactionId = t.TransactionId;
    SaveAccount();
    return t;
}

void SimulatedStore::Deliver(const std::string& transactionId) {
    auto* listener = Listener();
    if (!listener)
        return;
    // A copy, since the app may confirm this transaction inside ProcessPurchase and so remove the
    // stored one.
    std::optional<StoreTransaction> t;
    bool owned = false;
    if (auto* open = _account.FindUnfinished(transactionId))
        t = *open;
    else
        for (auto& [id, o] : _account.Owned)
            if (o.TransactionId == transactionId) {
                t = o;
                owned = true;
            }
    if (!t)
        return; // finished or dropped meanwhile
    auto* d = Definition(t->StoreId);
    if (!d)
        return; // the app did not ask for this product
    // The receipt is filled in here and not by WithReceipt, which searches by product and could
    // pick a different transaction of the same product.
    Product p = CatalogueProduct(*d);
    p.HasReceipt = true;
    p.Receipt = t->Receipt;
    p.TransactionId = t->TransactionId;

    // Fetched before ProcessPurchase, because app code in there may end the connection that holds
    // them.
    auto life = ListenerLife();
    auto onDeferred = _connection->OnDeferred;
    auto result = listener->ProcessPurchase(p);
    // An unpaid transaction stays open even if the listener answers Complete. onDeferred is called
    // after ProcessPurchase, and not if the listener went away during it.
    if (t->State == TransactionState::Deferred) {
        if (onDeferred && Engine::IsAlive(life))
            onDeferred(p);
        return;
    }
    // Complete finishes the transaction now; with another result it stays open for
    // ConfirmPendingPurchase. The account is saved only if Finish changed something, which it
    // can't if the app has already confirmed.
    if (result == ProcessResult::Complete && !owned && _account.Finish(t->TransactionId))
        SaveAccount();
}

// Spreads the deliveries over separate posts and calls then after the last. Two ids make three
// steps: 0 and 1 deliver, and 2 finds the end. With no ids the first step goes straight to then.
void SimulatedStore::DeliverInTurn(std::vector<std::string> transactionIds, std::function<void()> then) {
    if (!_connection)
        return;
    auto ids = std::make_shared<std::vector<std::string>>(std::move(transactionIds));
    auto next = std::make_shared<std::function<void()>>(std::move(then));
    auto serial = _connection->Serial;
    _answers.Post(ListenerLife(), 0.0, [this, ids, serial, next] { DeliverStep(ids, 0, serial, next); });
}

void SimulatedStore::DeliverStep(std::shared_ptr<std::vector<std::string>> ids, std::size_t index,
                                 std::uint64_t connection, std::shared_ptr<std::function<void()>> then) {
    // A chain belongs to the connection that began it. After a restart or a new connect it stops,
    // and then is not called; the new connection starts a chain of its own.
    if (!_connection || _connection->Serial != connection)
        return;
    if (index >= ids->size()) {
        if (*then)
            (*then)();
        return;
    }
    Deliver((*ids)[index]);
    // Checked again because Deliver ran app code, which may have ended the connection; the next
    // step would otherwise be posted for a different listener.
    if (!_connection || _connection->Serial != connection)
        return;
    _answers.Post(ListenerLife(), 0.0,
                  [this, ids, index, connection, then] { DeliverStep(ids, index + 1, connection, then); });
}

void SimulatedStore::ConfirmPendingPurchase(const Product& product) {
    _log.Add("ConfirmPendingPurchase", {product.StoreId, product.TransactionId});
    if (!DeviceIsOnline())
        return; // never reaches the store: the transaction comes again
    // Found by transaction id, not by product id, so the product must be one that carries its
    // transaction. Confirming twice does nothing the second time.
    auto* t = _account.FindUnfinished(product.TransactionId);
    if (!t || t->State == TransactionState::Deferred)
        return; // nothing to finish, or not paid yet
    if (_account.Finish(product.TransactionId))
        SaveAccount();
}

bool SimulatedStore::IsDeferred(const Product& product) {
    _log.Add("IsDeferred", {product.StoreId, product.TransactionId});
    auto* t = _account.FindUnfinished(product.TransactionId);
    return t && t->State == TransactionState::Deferred;
}

// Delivers open transactions of the asked products, not the owned ones. Network and failure
// settings are read after the delay, and a failure answers at once without delivering anything.
void SimulatedStore::RestoreTransactions(Engine::LifeRef owner,
                                         std::function<void(bool, const std::string&)> onDone) {
    _log.Add("RestoreTransactions");
    _answers.Post(owner, _controls.RestoreDelay, [this, owner, onDone = std::move(onDone)] {
        if (!_connection)
            return;
        if (!DeviceIsOnline())
            return onDone(false, "network unavailable");
        if (_controls.RestoreFails)
            return onDone(false, _controls.RestoreError);
        std::vector<std::string> ids;
        for (auto& t : _account.Unfinished)
            if (Definition(t.StoreId))
                ids.push_back(t.TransactionId);
        // Success is told after the last delivery. The steps follow the listener's life and not
        // the owner's, so the owner is checked again before onDone.
        DeliverInTurn(std::move(ids), [owner, onDone] {
            if (Engine::IsAlive(owner))
                onDone(true, "");
        });
    });
}

// ---- Controls ----

bool SimulatedStore::CompleteDeferred(const std::string& transactionId) {
    auto* t = _account.FindUnfinished(transactionId);
    if (!t || t->State != TransactionState::Deferred)
        return false;
    t->State = TransactionState::Purchased;
    // The old receipt says the payment is pending. It is made anew so that purchaseState goes from
    // 4 to 0; the transaction id stays the same.
    t->Receipt = MakeReceipt(t->TransactionId, t->StoreId, false, ReceiptForm::Valid);
    SaveAccount();
    // Without a connection nothing is posted: the saved transaction is delivered when the app next
    // connects.
    if (_connection)
        _answers.Post(ListenerLife(), 0.0, [this, transactionId] { Deliver(transactionId); });
    return true;
}

bool SimulatedStore::DeclineDeferred(const std::string& transactionId) {
    auto* t = _account.FindUnfinished(transactionId);
    if (!t || t->State != TransactionState::Deferred)
        return false;
    // Copied because Drop removes the entry that t points to, while its ids are still needed for
    // the failure.
    const auto dropped = *t;
    _account.Drop(transactionId);
    SaveAccount();
    // The app hears it as a failed purchase of that transaction, as a device tells it.
    if (auto* d = Definition(dropped.StoreId)) {
        Product p = CatalogueProduct(*d);
        p.TransactionId = dropped.TransactionId;
        _answers.Post(ListenerLife(), 0.0,
                      [this, p] { FailPurchase(p, PurchaseFailureReason::PaymentDeclined); });
    }
    return true;
}

// Forgets what a process would lose: posted answers, the connection and the purchase in flight.
// Controls, catalogue and scripts are not touched.
void SimulatedStore::SimulateRestart() {
    _answers.DropAll();
    _connection.reset();
    _purchase.reset();
    if (_sheet)
        _sheet->Hide();
    // Reads the account back from disk, so that what survives is what had been saved. Without a
    // file the account in memory carries on.
    if (_accountFile)
        SetAccountFile(*_accountFile);
}

// Empties the app's data folder but keeps the store account, as the account belongs to the store
// and not to the app. The checks come before anything is dropped or deleted, so a refusal changes
// nothing.
Engine::StoreStatus SimulatedStore::SimulateReinstall() {
    auto folder = Engine::PersistentFolder();
    if (!folder)
        return Engine::StoreStatus::Failure("no app data folder: " + folder.Error());
    auto dir = folder.Value().lexically_normal();
    // Everything in this folder is about to be deleted, so a relative path or a file system root
    // is refused.
    if (!dir.is_absolute() || dir == dir.root_path())
        return Engine::StoreStatus::Failure("the app data folder must be an absolute folder below the root");
    if (_accountFile) {
        auto file = std::filesystem::absolute(*_accountFile).lexically_normal();
        // For the folder /data/app, an account at /data/app/a.json gives "a.json" and is refused,
        // while /data/a.json gives "../a.json" and passes. An empty result means that no relative
        // path exists, as between two drives.
        auto rel = file.lexically_relative(dir);
        if (!rel.empty() && *rel.begin() != "..")
            return Engine::StoreStatus::Failure("the store account file lies inside the app data folder");
    }
    SimulateRestart();
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        std::filesystem::remove_all(entry.path(), ec);
        // Stops at the first entry that can't be removed; those already deleted stay deleted and
        // the restart has taken place.
        if (ec)
            return Engine::StoreStatus::Failure("could not empty the app data folder: " + ec.message());
    }
    // If the folder can't be opened the loop has no entries, and the error shows up here.
    if (ec)
        return Engine::StoreStatus::Failure("could not read the app data folder: " + ec.message());
    return Engine::StoreStatus::Success();
}

Engine::StoreStatus SimulatedStore::SetAccountFile(const std::filesystem::path& path) {
    // Set before loading, so the path is in use even when loading fails and SaveAccount below
    // writes to it.
    _accountFile = path;
    auto loaded = StoreAccount::Load(path);
    if (loaded) {
        _account = loaded.Value();
        return Engine::StoreStatus::Success();
    }
    // Keep the damaged file for a look; the account in memory goes on and is written anew.
    std::error_code ec;
    // A failed rename is ignored, as it must not stop the store from going on.
    std::filesystem::rename(path, path.string() + ".damaged", ec);
    Engine::Log::Error("sdk: " + loaded.Error());
    SaveAccount();
    return Engine::StoreStatus::Failure(loaded.Error());
}

// Called after each change to the account. Without a file the account lives in memory alone, and a
// failed write is logged while the store carries on.
void SimulatedStore::SaveAccount() {
    if (!_accountFile)
        return;
    auto status = _account.Save(*_accountFile);
    if (!status)
        Engine::Log::Error("sdk: could not save the store account: " + status.Error());
}

} // namespace Sdk
