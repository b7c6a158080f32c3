/*
 * Carries a purchase from the press to a saved grant and a confirmation to the store, and does the
 * same for restored transactions. A press goes through Init, which connects if needed, to
 * DoPurchase, which sets the current buyer and calls the purchaser. Store answers arrive through
 * handlers that match them to the current buyer or one with a deferred payment. Deliveries meet in
 * ProcessTransaction and Settle, which grants, saves and then confirms. Unfinished ones return to
 * the purchaser's pending list, where RestorePurchases finds them. InitPurchaseSDK comes first,
 * because Settle cannot grant without the function it stores.
 */
#include "shop_services/purchase/PurchaseService.h"

#include "app/log/DebugLog.h"
#include "data/model/DBModel.h"
#include "engine/async/Dispatcher.h"
#include "engine/core/Runtime.h"
#include "sdk/Services.h"
#include "shop_services/analytics/AnalyticsService.h"
#include "shop_services/receipt/PlayerReceiptService.h"

using Shared::Database::DBModel;
using Shared::Database::SQLiteHelper;

namespace {

// Returns 0 without a runtime, and `fn` is then never run; ProcessTransaction relies on this to do
// the work itself.
std::uint64_t PostLater(const Engine::LifeRef& life, double seconds, std::function<void()> fn) {
    if (!Engine::Runtime::HasCurrent())
        return 0;
    return Engine::Runtime::Current().GetSystem<Engine::Dispatcher>().PostFor(life, std::move(fn), seconds);
}

// An id of 0 stands for no timer, so a buyer without one can be passed as it is.
void CancelLater(std::uint64_t id) {
    if (id && Engine::Runtime::HasCurrent())
        Engine::Runtime::Current().GetSystem<Engine::Dispatcher>().Cancel(id);
}

// The whole player state in one transaction: what a grant whose save failed needs to reach the file.
bool SaveAllPlayerTables() {
    // The first table that fails stops the loop and makes the step return false, so the result is
    // true only when every table was written and the transaction itself reported Ok.
    return SQLiteHelper::I().RunInTransaction([] {
        for (auto* table : DBModel::I().Player.Tables())
            if (table->SaveAll() != SQLiteHelper::Define::Ok)
                return false;
        return true;
    }) == SQLiteHelper::Define::Ok;
}

} // namespace

PurchaseService::PurchaseService() {
    Purchaser::Handlers h;
    h.OnConnected = [this] { OnConnectedStore(); };
    h.OnConnectFailed = [this] { OnConnectFailed(); };
    h.OnProcessing = [this](const Sdk::Product& p) { OnProcessing(p); };
    h.OnDeferred = [this](const Sdk::Product& p) { OnDeferred(p); };
    h.OnFailed = [this](const Sdk::Product& p, Sdk::PurchaseFailureReason r) { OnFailed(p, r); };
    _purchaser = std::make_unique<Purchaser>(std::move(h));
}

PurchaseService::~PurchaseService() = default;

// ---- Set-up and connection ----

Engine::Task<void> PurchaseService::InitPurchaseSDK(ApplyPurchase onApplyPurchase) {
    // Stored before the first wait, because connecting can bring deliveries, and Settle leaves
    // them unconfirmed while this function is missing.
    _onApplyPurchase = std::move(onApplyPurchase);
    auto services = Sdk::Services::Store().InitializeServices();
    const bool ready = co_await services;
    if (!ready)
        co_return; // the first purchase or restore connects
    // Only the connection's callbacks hold the source: when they go unanswered (the service is torn down),
    // the wait is abandoned instead of keeping this frame alive.
    Engine::Task<void> connected = ConnectForSetUp();
    co_await connected;
}

Engine::Task<void> PurchaseService::ConnectForSetUp() {
    // This is a plain function and not a coroutine, so its own hold on the source ends on return.
    // Both callbacks complete the task, which means the set-up goes on after a failed connection
    // too.
    auto source = std::make_shared<Engine::TaskCompletionSource<>>();
    auto connected = source->GetTask();
    Init([source] { source->TrySetResult(); }, [source] { source->TrySetResult(); });
    return connected;
}

// Answers at once when connected; otherwise the caller joins the waiters, and only the first of
// them starts a connection. Each waiter gets one of its two callbacks when the store answers.
void PurchaseService::Init(SuccessFn onSuccess, std::function<void()> onFail) {
    if (_purchaser->IsInitialized()) {
        if (onSuccess)
            onSuccess();
        return;
    }
    // Added before Initialize is called, so an answer that comes during that call finds the
    // waiter.
    _connectWaiters.emplace_back(std::move(onSuccess), std::move(onFail));
    if (_purchaser->IsConnecting())
        return;
    std::vector<Sdk::ProductDefinition> products;
    std::set<std::string> seen;
    for (const auto& row : IapProductService::I().GetIapProducts()) {
        auto type = Sdk::ParseProductType(row->ProductType);
        if (!type)
            continue;
        // The id is recorded only after its type was understood, so a row with an unknown type
        // does not block a later good row of the same id.
        if (!seen.insert(row->ProductId).second) {
            DebugLog::LogError("Store id " + row->ProductId +
                               " is repeated in iap_product; its first row counts");
            continue;
        }
        products.push_back({row->ProductId, *type});
    }
    _purchaser->Initialize(products);
}

void PurchaseService::OnConnectedStore() {
    // The list is emptied before any callback runs. A callback that calls Init again then adds to
    // a new list instead of the one being looped over.
    auto waiters = std::exchange(_connectWaiters, {});
    // Owned non-consumables the records do not show as granted (a reinstall, a reset database) come back
    // now; unfinished transactions are delivered by the store itself.
    for (const auto& p : _purchaser->GetProducts()) {
        if (p.Type != Sdk::ProductType::NonConsumable || !p.HasReceipt || _purchaser->IsDeferred(p))
            continue;
        if (PlayerReceiptService::I().IsGranted(p.TransactionId) || _inProcess.count(p.TransactionId))
            continue;
        _purchaser->AddPendingProduct(p);
        ProcessTransaction(p, std::nullopt, Mode::Restore, {});
    }
    _onConnected.OnNext();
    for (auto& [ok, fail] : waiters)
        if (ok)
            ok();
}

void PurchaseService::OnConnectFailed() {
    // Taken out first for the same reason as on success: a callback may retry, and its new waiter
    // belongs to the next attempt.
    auto waiters = std::exchange(_connectWaiters, {});
    for (auto& [ok, fail] : waiters)
        if (fail)
            fail();
}

// ---- Buying ----

void PurchaseService::Purchase(const IapProductRow& dto, SuccessFn onSuccess, FailFn onFail) {
    // The closure keeps its own copy of the row, because it runs only after the connection is up,
    // possibly long after this call has returned.
    IapProductRow product = dto;
    Purchase(
        dto, [product] { return product ? PlayerReceiptService::I().AddPlayerReceipt(*product) : 0; },
        std::move(onSuccess), std::move(onFail));
}

void PurchaseService::Purchase(const IapProductRow& dto, std::function<int()> addPlayerReceipt,
                               SuccessFn onSuccess, FailFn onFail) {
    if (!dto) {
        if (onFail)
            onFail(ToCode(PurchaseStatus::FailedEntityIsNull));
        return;
    }
    // Set before connecting, so the purchase counts as in progress during the connection as well.
    // The failure branches put it back to whether a buyer is still with the store.
    _isPurchaseProcessing = true;
    auto life = _life.Ref();
    Init(
        [this, life, dto, addPlayerReceipt, onSuccess, onFail] {
            if (Engine::IsAlive(life))
                DoPurchase(dto, addPlayerReceipt, onSuccess, onFail);
        },
        [this, life, onFail] {
            if (!Engine::IsAlive(life))
                return;
            _isPurchaseProcessing = _current.has_value();
            if (onFail)
                onFail(ToCode(PurchaseStatus::FailedInitPurchaser));
        });
}

void PurchaseService::DoPurchase(const IapProductRow& dto, const std::function<int()>& addPlayerReceipt,
                                 SuccessFn onSuccess, FailFn onFail) {
    // Used only for refusals before the buyer is made: it reads `onFail`, which is moved into the
    // buyer further down. No record has been written at that point, so a refused press leaves none
    // behind.
    auto fail = [&](PurchaseStatus code) {
        // A refused second buy leaves the one already with the store in progress.
        _isPurchaseProcessing = _current.has_value();
        if (onFail)
            onFail(ToCode(code));
    };
    if (!Purchaser::HasNetworkConnection())
        return fail(PurchaseStatus::FailedNetworkError);
    if (!addPlayerReceipt)
        return fail(PurchaseStatus::FailedAddPlayerReceiptFuncNull);
    // One purchase waits for the store at a time, and a product with a transaction on its way is not
    // bought again before that one is settled.
    if (_current || IsPendingIapProduct(dto.get()) || IsWaitingIapProduct(dto.get()))
        return fail(PurchaseStatus::FailedPendingItemId);

    Buyer buyer;
    // The serial tells this purchase from a later one, so that a late timer or restore answer
    // cannot end the wrong buyer.
    buyer.Serial = _nextSerial++;
    buyer.ReceiptId = addPlayerReceipt();
    buyer.StoreId = dto->ProductId;
    buyer.OnSuccess = std::move(onSuccess);
    buyer.OnFail = std::move(onFail);
    // Set before the store is called, so that an answer arriving during the call finds its buyer.
    _current = std::move(buyer);
    if (auto refusal = _purchaser->Purchase(dto->ProductId))
        FailCurrent(*refusal);
}

// The store id alone is not enough: an older transaction of the same product may be delivered
// while a new purchase waits. Such a transaction already has a record, whereas the current
// purchase's transaction is not recorded until it is deferred or settled.
bool PurchaseService::BelongsToCurrent(const Sdk::Product& product) const {
    return _current && _current->StoreId == product.StoreId &&
           !PlayerReceiptService::I().FindByTransaction(product.TransactionId);
}

// The buyer must already be out of `_current` or `_deferred`, since its callbacks may start
// another purchase. A store failure or a cancel passes code 0 to OnFail.
void PurchaseService::End(Buyer& buyer, bool granted, int code) {
    CancelLater(buyer.CancelTimer);
    // Cleared before the callbacks; a purchase started inside one sets it again, and clearing it
    // afterwards would undo that.
    _isPurchaseProcessing = false;
    if (granted) {
        if (buyer.OnSuccess)
            buyer.OnSuccess();
    } else if (buyer.OnFail) {
        buyer.OnFail(code);
    }
    if (buyer.DeferredTransaction)
        _onDeferredPayment.OnNext(
            {buyer.StoreId, *buyer.DeferredTransaction,
             granted ? DeferredPayment::State::Delivered : DeferredPayment::State::Failed});
}

void PurchaseService::OnFailed(const Sdk::Product& product, Sdk::PurchaseFailureReason reason) {
    // A deferred payment that was declined.
    if (auto it = _deferred.find(product.TransactionId);
        !product.TransactionId.empty() && it != _deferred.end()) {
        auto buyer = std::move(it->second);
        _deferred.erase(it);
        PlayerReceiptService::I().UpdatePlayerReceipt(buyer.ReceiptId, PurchaseStatus::StoreFailed, &product,
                                                      Sdk::ToString(reason));
        return End(buyer, false, 0);
    }
    // A deferred payment from an earlier run has a record but no buyer in memory, so only the
    // record is changed and no callback is called.
    if (auto* row = PlayerReceiptService::I().FindByTransaction(product.TransactionId);
        row && row->Status == ToCode(PurchaseStatus::Deferred)) {
        PlayerReceiptService::I().UpdatePlayerReceipt(row->Id, PurchaseStatus::StoreFailed, &product,
                                                      Sdk::ToString(reason));
        return;
    }
    // Once a cancel wait is running, a further failure for the product is only logged; the timer
    // or the restore answer ends that purchase.
    if (_current && _current->StoreId == product.StoreId && !_current->CancelTimer)
        return FailCurrent(reason);
    DebugLog::LogWarning("A store failure for " + product.StoreId +
                         " that no purchase waits for: " + Sdk::ToString(reason));
}

void PurchaseService::FailCurrent(Sdk::PurchaseFailureReason reason) {
    auto& receipts = PlayerReceiptService::I();
    if (reason != Sdk::PurchaseFailureReason::UserCancelled) {
        // Moved out and reset before End, because DoPurchase refuses a new purchase as long as
        // `_current` is set.
        auto buyer = std::move(*_current);
        _current.reset();
        receipts.UpdatePlayerReceipt(buyer.ReceiptId, PurchaseStatus::StoreFailed, nullptr,
                                     Sdk::ToString(reason));
        return End(buyer, false, 0);
    }
    // A cancel may still have been paid: the store is asked for its unfinished transactions, and the
    // purchase waits a moment for one of its product.
    receipts.UpdatePlayerReceipt(_current->ReceiptId, PurchaseStatus::Cancelled);
    // The buyer stays current during the wait, so a delivery that arrives in time still ends in
    // its OnSuccess. Its OnFail is held back until the wait is over.
    const auto serial = _current->Serial;
    // The timer is set before the restore request. A request that fails at once ends the wait and
    // resets `_current`, and writing the timer id after that would use an empty optional.
    _current->CancelTimer =
        PostLater(_life.Ref(), CancelWaitSeconds, [this, serial] { EndCancelWait(serial); });
    auto life = _life.Ref();
    _purchaser->RestoreTransactions([this, life, serial](bool ok) {
        // Success does not end the wait, since the transactions themselves may still be on their
        // way; only a failed request does.
        if (!ok && Engine::IsAlive(life))
            EndCancelWait(serial);
    });
}

void PurchaseService::EndCancelWait(std::uint64_t serial) {
    // The timer and the failed restore can both get here. The one that comes second finds no
    // buyer, or one with another serial, and does nothing.
    if (!_current || _current->Serial != serial)
        return;
    auto buyer = std::move(*_current);
    _current.reset();
    End(buyer, false, 0);
}

void PurchaseService::OnDeferred(const Sdk::Product& product) {
    auto& receipts = PlayerReceiptService::I();
    if (BelongsToCurrent(product)) {
        auto buyer = std::move(*_current);
        _current.reset();
        CancelLater(buyer.CancelTimer);
        buyer.CancelTimer = 0;
        receipts.UpdatePlayerReceipt(buyer.ReceiptId, PurchaseStatus::Deferred, &product);
        _isPurchaseProcessing = false; // its success comes when the payment is delivered
        buyer.DeferredTransaction = product.TransactionId;
        // Moving the buyer out of `_current` lets other products be bought while this payment is
        // open; IsWaitingIapProduct keeps the same product from being bought twice.
        _deferred[product.TransactionId] = std::move(buyer);
        _onDeferredPayment.OnNext({product.StoreId, product.TransactionId, DeferredPayment::State::Waiting});
        return;
    }
    if (receipts.FindByTransaction(product.TransactionId) || product.TransactionId.empty())
        return;
    // No purchase of this run waits for the transaction, so it gets a record of its own. OnFailed
    // can then find it by its id if the payment is declined.
    if (int id = receipts.AddPlayerReceipt(product))
        receipts.UpdatePlayerReceipt(id, PurchaseStatus::Deferred, &product);
}

// ---- Delivered transactions ----

void PurchaseService::OnProcessing(const Sdk::Product& product) {
    std::optional<Buyer> buyer;
    // Deferred buyers are matched first, by the exact transaction id; the current buyer is matched
    // by product. With neither, the delivery is handled as a restore, which grants the same way
    // but is recorded as Restored and has no callbacks to call.
    if (auto it = _deferred.find(product.TransactionId); it != _deferred.end()) {
        buyer = std::move(it->second);
        _deferred.erase(it);
    } else if (BelongsToCurrent(product)) {
        buyer = std::move(*_current);
        _current.reset();
        CancelLater(buyer->CancelTimer);
        buyer->CancelTimer = 0;
    }
    const Mode mode = buyer ? Mode::Purchase : Mode::Restore;
    ProcessTransaction(product, std::move(buyer), mode, {});
}

void PurchaseService::ProcessTransaction(const Sdk::Product& product, std::optional<Buyer> buyer, Mode mode,
                                         Done done) {
    if (product.TransactionId.empty()) {
        DebugLog::LogError("A delivered transaction of " + product.StoreId + " has no transaction id");
        if (buyer)
            End(*buyer, false, ToCode(PurchaseStatus::RestoreRewardFailed));
        if (done)
            done(false, ToCode(PurchaseStatus::RestoreRewardFailed));
        return;
    }
    // The insert claims the transaction id until Settle's `finish` releases it. Two deliveries of
    // one id can therefore not both reach the grant.
    if (!_inProcess.insert(product.TransactionId).second) {
        // Delivered again while its grant is under way: that one settles it.
        if (buyer)
            End(*buyer, false, ToCode(PurchaseStatus::FailedPendingItemId));
        if (done)
            done(true, 0);
        return;
    }
    _purchaser->RemovePendingProduct(product);
    // The buyer is shared between the posted closure and the direct call below, so it is still at
    // hand when nothing could be posted.
    auto shared = std::make_shared<std::optional<Buyer>>(std::move(buyer));
    auto life = _life.Ref();
    const auto id = PostLater(life, 0.0, [this, product, shared, mode, done] {
        AnalyticsService::I().SendInAppPurchaseReceipt(product);
        Settle(product, std::move(*shared), mode, done);
    });
    // Without a runtime there is no dispatcher to post to, so the transaction is settled before
    // this call returns.
    if (id == 0)
        Settle(product, std::move(*shared), mode, done);
}

void PurchaseService::Settle(const Sdk::Product& product, std::optional<Buyer> buyer, Mode mode, Done done) {
    auto& receipts = PlayerReceiptService::I();
    const auto& txn = product.TransactionId;
    auto finish = [&](bool granted, int code) {
        // Released before the callbacks, so that a new delivery or restore of this transaction
        // started from one of them is handled and not taken for a repeat.
        _inProcess.erase(txn);
        if (buyer)
            End(*buyer, granted, code);
        if (done)
            done(granted, code);
    };
    auto leaveWithStore = [&](int rowId, const std::string& reason) {
        // Back on the pending list the transaction can be tried again by RestorePurchases, and
        // DoPurchase refuses to sell the product a second time meanwhile. A `rowId` of 0 leaves
        // the records alone.
        _purchaser->AddPendingProduct(product);
        if (rowId)
            receipts.UpdatePlayerReceipt(rowId, PurchaseStatus::RestoreRewardFailed, &product, reason);
        DebugLog::LogError("Transaction " + txn + " of " + product.StoreId +
                           " is left unconfirmed: " + reason);
        finish(false, ToCode(PurchaseStatus::RestoreRewardFailed));
    };

    // Checked before IsGranted, because the record in memory may already read as granted while the
    // file does not have it. Confirming then could lose the purchase on a restart.
    if (_unsaved.count(txn)) {
        // Granted earlier in this run but not saved: save again, never grant again.
        if (!SaveAllPlayerTables())
            return leaveWithStore(0, "save failed");
        _unsaved.erase(txn);
        Confirm(product);
        return finish(true, 0);
    }
    if (receipts.IsGranted(txn)) {
        Confirm(product); // granted before; the confirmation did not reach the store
        return finish(true, 0);
    }

    // The transaction's own record, else the purchase's, else a new one; the transaction id is written
    // before the grant so a restart finds it.
    int rowId = 0;
    // A transaction deferred earlier is found by its id, a fresh purchase uses the record made at
    // the press, and an owned product after a reinstall gets a new record.
    if (auto* row = receipts.FindByTransaction(txn))
        rowId = row->Id;
    else if (buyer && receipts.Find(buyer->ReceiptId))
        rowId = buyer->ReceiptId;
    bool saved = false;
    if (rowId)
        receipts.UpdatePlayerReceipt(rowId, PurchaseStatus::Processing, &product, "", &saved);
    else
        saved = (rowId = receipts.AddPlayerReceipt(product)) != 0;
    // Without a saved record a restart could not recognise the transaction, so nothing is granted
    // and it waits on the pending list.
    if (!saved) {
        _purchaser->AddPendingProduct(product);
        return finish(false, ToCode(PurchaseStatus::RestoreFailFetchPendingPlayerReceipt));
    }

    auto iap = IapProductService::I().GetIapProductByProductId(product.StoreId);
    // NoGrant is the starting value so that a known product with no grant function installed is
    // reported with that reason. Subscriptions are turned away here even though their type can be
    // parsed.
    GrantResult result = GrantResult::NoGrant;
    if (!iap)
        result = GrantResult::NoProductRow;
    else if (!Sdk::ParseProductType(iap->ProductType) || iap->ProductType == "Subscription")
        result = GrantResult::UnknownType;
    if (!iap || result == GrantResult::UnknownType || !_onApplyPurchase)
        return leaveWithStore(rowId, GrantFailureReason(result));

    // The grant and its record reach the file together or not at all.
    const auto status = mode == Mode::Purchase ? PurchaseStatus::Completed : PurchaseStatus::Restored;
    const int code = SQLiteHelper::I().RunInTransaction([&] {
        result = _onApplyPurchase(*iap);
        // Returning false for an unsettled result keeps the transaction from reporting Ok.
        // `result` lives outside the step, so the code below can tell a refused grant from a
        // failed save.
        if (!IsSettled(result))
            return false;
        bool rowSaved = false;
        receipts.UpdatePlayerReceipt(rowId, status, &product, "", &rowSaved);
        return rowSaved;
    });
    if (!IsSettled(result))
        return leaveWithStore(rowId, GrantFailureReason(result));
    if (code != SQLiteHelper::Define::Ok) {
        // Here the grant did run and only the save failed. The id is remembered so that the next
        // delivery or restore goes to the save-only branch above and does not grant twice.
        _unsaved.insert(txn);
        _purchaser->AddPendingProduct(product);
        DebugLog::LogError("The grant of transaction " + txn + " could not be saved; it stays unconfirmed");
        return finish(false, ToCode(PurchaseStatus::RestoreRewardFailed));
    }
    // The confirmation comes after the commit. If the run stops between the two, the store
    // delivers the transaction again, and IsGranted leads straight to the confirmation.
    Confirm(product);
    finish(true, 0);
}

void PurchaseService::Confirm(const Sdk::Product& product) {
    // A product put back here goes through Settle again on the next restore, where its saved
    // record leaves only the confirmation to do.
    if (!_purchaser->ConfirmPendingPurchase(product)) {
        // No network or no connection: the store delivers it again and the record keeps it from a second
        // grant.
        _purchaser->AddPendingProduct(product);
    }
}

// ---- Restoring ----

void PurchaseService::RestorePurchases(SuccessFn onSuccess, FailFn onFail) {
    if (_restore || _isProcessing) {
        if (onFail)
            onFail(ToCode(PurchaseStatus::RestorePending));
        return;
    }
    auto life = _life.Ref();
    Init(
        [this, life, onSuccess, onFail] {
            if (!Engine::IsAlive(life))
                return;
            // Two calls may have waited for the same connection. The first starts its restore, and
            // the second finds it here and is refused.
            if (_restore) {
                if (onFail)
                    onFail(ToCode(PurchaseStatus::RestorePending));
                return;
            }
            const auto& pending = _purchaser->GetPendingProducts();
            // The queue is a copy, because processing takes products off the pending list and puts
            // failed ones back. Those do not join this queue, so the restore ends after one try
            // each.
            _restore = Restore{onSuccess, onFail, {pending.begin(), pending.end()}, 0};
            RestoreNext();
        },
        [life, onFail] {
            if (Engine::IsAlive(life) && onFail)
                onFail(ToCode(PurchaseStatus::FailedInitPurchaser));
        });
}

// Handles one product, then continues from its callback. A failure does not stop the rest: if the
// second of three fails, the third is still tried, and OnFail then gets the second's code. With
// several failures the last code is kept, and an empty queue counts as success.
void PurchaseService::RestoreNext() {
    if (_restore->Queue.empty()) {
        // Taken out before the callbacks, so that one of them can start a new restore.
        auto restore = std::move(*_restore);
        _restore.reset();
        if (restore.Failure != 0) {
            if (restore.OnFail)
                restore.OnFail(restore.Failure);
        } else if (restore.OnSuccess) {
            restore.OnSuccess();
        }
        return;
    }
    auto product = _restore->Queue.front();
    _restore->Queue.pop_front();
    // Set before the call, because the callback can run inside it, for example when the
    // transaction is already being settled.
    _isProcessing = true;
    auto life = _life.Ref();
    ProcessTransaction(product, std::nullopt, Mode::Restore, [this, life](bool granted, int code) {
        if (!Engine::IsAlive(life))
            return;
        _isProcessing = false;
        if (!granted)
            _restore->Failure = code;
        RestoreNext();
    });
}

// ---- Prices and lookups ----

bool PurchaseService::IsPendingIapProduct(const IapProductDTO* dto) const {
    return dto && _purchaser->IsInitialized() && _purchaser->HasPendingStoreId(dto->ProductId);
}

bool PurchaseService::IsWaitingIapProduct(const IapProductDTO* dto) const {
    if (!dto)
        return false;
    // The map is keyed by transaction id, so a product has to be searched for among the buyers.
    for (const auto& [txn, buyer] : _deferred)
        if (buyer.StoreId == dto->ProductId)
            return true;
    return false;
}

std::string PurchaseService::GetPriceStringWithIsoCurrencyCode(const IapProductDTO* entity) const {
    if (!entity)
        return "";
    if (!_purchaser->IsInitialized())
        return WaitingPriceText;
    auto p = _purchaser->GetProduct(entity->ProductId);
    if (!p)
        return "";
    // The code follows the amount with no space: an amount printed as 4.99 in USD gives "4.99USD".
    return p->LocalizedPrice.ToString() + p->IsoCurrencyCode;
}

// A result of 0 also stands for no row or a product the purchaser does not know, so it must not be
// read as free.
float PurchaseService::GetPrice(const IapProductDTO* entity) const {
    auto p = entity ? _purchaser->GetProduct(entity->ProductId) : std::nullopt;
    return p ? static_cast<float>(p->LocalizedPrice.ToDouble()) : 0.0f;
}

// Gives the store's own formatted text, and an empty string for an unknown product; unlike the
// version with the currency code, it has no waiting text.
std::string PurchaseService::GetPriceString(const IapProductDTO* entity) const {
    auto p = entity ? _purchaser->GetProduct(entity->ProductId) : std::nullopt;
    return p ? p->LocalizedPriceString : "";
}
