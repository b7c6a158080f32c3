/*
 * Wraps the store connection and turns its callbacks into calls on the owner's handlers.
 * Initialize passes this object to the store as listener, and the controller and extension
 * references arrive later in OnInitialized, so calls that need them fail softly until then. Paid
 * transactions enter the pending list in ProcessPurchase and leave it through
 * ConfirmPendingPurchase or RemovePendingProduct. Nothing here grants goods.
 */
#include "shop_services/purchase/Purchaser.h"

#include <algorithm>

#include "app/log/DebugLog.h"
#include "sdk/Services.h"

void Purchaser::Initialize(const std::vector<Sdk::ProductDefinition>& products) {
    if (IsInitialized() || _connecting)
        return;
    _connecting = true;
    // A new connection starts with an empty list, which deliveries through ProcessPurchase then
    // fill.
    _pendingProduct.clear();
    Sdk::Services::Store().Initialize(Engine::WeakRef<Sdk::IStoreListener>(this, _life.Ref()), products,
                                      [this, life = _life.Ref()](const Sdk::Product& p) {
                                          // The life token is tested first, so a deferral that
                                          // arrives after this object is destroyed never reads its
                                          // handlers.
                                          if (Engine::IsAlive(life) && _handlers.OnDeferred)
                                              _handlers.OnDeferred(p);
                                      });
}

std::optional<Sdk::Product> Purchaser::GetProduct(const std::string& productId) const {
    auto* controller = _storeController.Get();
    if (!controller || productId.empty())
        return std::nullopt;
    return controller->GetProduct(productId);
}

std::vector<Sdk::Product> Purchaser::GetProducts() const {
    auto* controller = _storeController.Get();
    return controller ? controller->Products() : std::vector<Sdk::Product>{};
}

bool Purchaser::IsDeferred(const Sdk::Product& product) const {
    auto* ext = _extensionProvider.Get();
    return ext && ext->IsDeferred(product);
}

// An empty result means only that the purchase was started. Its outcome comes later through
// ProcessPurchase, OnPurchaseFailed or the deferred listener.
std::optional<Sdk::PurchaseFailureReason> Purchaser::Purchase(const std::string& productId) {
    auto product = GetProduct(productId);
    if (!product)
        return Sdk::PurchaseFailureReason::Unknown;
    if (!product->AvailableToPurchase)
        return Sdk::PurchaseFailureReason::ProductUnavailable;
    if (!HasNetworkConnection())
        return Sdk::PurchaseFailureReason::Unknown;
    try {
        // The controller needs no null check here, because GetProduct returns a product only when
        // it has one.
        _storeController.Get()->InitiatePurchase(*product);
    } catch (const Sdk::StoreException& e) {
        DebugLog::LogError(std::string("The store refused to start a purchase: ") + e.what());
        return Sdk::PurchaseFailureReason::Unknown;
    }
    return std::nullopt;
}

bool Purchaser::ConfirmPendingPurchase(const Sdk::Product& product) {
    auto* controller = _storeController.Get();
    // On false the transaction stays in the pending list, so the caller can try to confirm it
    // again later.
    if (!controller || !HasNetworkConnection())
        return false;
    controller->ConfirmPendingPurchase(product);
    RemovePendingProduct(product);
    return true;
}

bool Purchaser::HasNetworkConnection() {
    return Sdk::DeviceIsOnline();
}

void Purchaser::RestoreTransactions(std::function<void(bool ok)> onDone) {
    auto* ext = _extensionProvider.Get();
    if (!ext) {
        onDone(false);
        return;
    }
    // The callback captures only onDone and not this object. Its ok flag reports on the request;
    // the transactions themselves come through ProcessPurchase.
    ext->RestoreTransactions(_life.Ref(), [onDone = std::move(onDone)](bool ok, const std::string& error) {
        if (!ok)
            DebugLog::LogWarning("The store's restore failed: " + error);
        onDone(ok);
    });
}

void Purchaser::AddPendingProduct(const Sdk::Product& product) {
    if (!product.HasReceipt)
        return;
    for (auto& p : _pendingProduct)
        if (p.TransactionId == product.TransactionId) {
            // A repeated delivery replaces the stored copy in its place: with A and B pending, a
            // second A leaves the order A, B with the newer data for A.
            p = product;
            return;
        }
    _pendingProduct.push_back(product);
}

void Purchaser::RemovePendingProduct(const Sdk::Product& product) {
    std::erase_if(_pendingProduct, [&](const auto& p) { return p.TransactionId == product.TransactionId; });
}

bool Purchaser::HasPendingStoreId(const std::string& storeId) const {
    return std::any_of(_pendingProduct.begin(), _pendingProduct.end(),
                       [&](const auto& p) { return p.StoreId == storeId; });
}

void Purchaser::OnInitialized(Engine::WeakRef<Sdk::IStoreController> controller,
                              Engine::WeakRef<Sdk::IStoreExtensions> extensions) {
    _connecting = false;
    // Both references are stored before the handler runs, so code called from OnConnected can
    // already read products and prices.
    _storeController = controller;
    _extensionProvider = extensions;
    if (_handlers.OnConnected)
        _handlers.OnConnected();
}

void Purchaser::OnInitializeFailed(Sdk::InitializationFailureReason reason) {
    DebugLog::LogWarning(std::string("The store could not be connected: ") + Sdk::ToString(reason));
    // Cleared before the handler runs, since Initialize returns at once while this flag is set and
    // a retry from the handler would do nothing.
    _connecting = false;
    if (_handlers.OnConnectFailed)
        _handlers.OnConnectFailed();
}

void Purchaser::OnInitializeFailed(Sdk::InitializationFailureReason reason, const std::string& message) {
    DebugLog::LogWarning(std::string("The store could not be connected: ") + Sdk::ToString(reason) + " " +
                         message);
    _connecting = false;
    if (_handlers.OnConnectFailed)
        _handlers.OnConnectFailed();
}

Sdk::ProcessResult Purchaser::ProcessPurchase(const Sdk::Product& product) {
    // A deferred payment is not yet paid, so it must stay out of the pending list, whose entries
    // count as ready to grant.
    if (IsDeferred(product))
        return Sdk::ProcessResult::Pending; // the deferred listener hears it
    // Added before the handler is called, so a handler that confirms at once finds the entry and
    // removes it. Adding it afterwards would put a confirmed transaction back.
    AddPendingProduct(product);
    // Without a store id the product cannot be matched, so the delivery is reported as a failure,
    // yet the transaction stays pending and unconfirmed.
    if (product.StoreId.empty()) {
        if (_handlers.OnFailed)
            _handlers.OnFailed(product, Sdk::PurchaseFailureReason::Unknown);
    } else if (_handlers.OnProcessing) {
        _handlers.OnProcessing(product);
    }
    return Sdk::ProcessResult::Pending;
}

void Purchaser::OnPurchaseFailed(const Sdk::Product& product, Sdk::PurchaseFailureReason reason) {
    if (_handlers.OnFailed)
        _handlers.OnFailed(product, reason);
}

void Purchaser::OnPurchaseFailed(const Sdk::Product& product,
                                 const Sdk::PurchaseFailureDescription& description) {
    // The description carries the store's reason; a cancel told this way is a cancel all the same.
    if (_handlers.OnFailed)
        _handlers.OnFailed(product, description.Reason);
}
