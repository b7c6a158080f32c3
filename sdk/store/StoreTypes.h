#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/store/StoreDecimal.h"

namespace Sdk {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };
const char* ToString(ProductType type);
// "Consumable", "NonConsumable" or "Subscription"; nullopt for any other text.
std::optional<ProductType> ParseProductType(std::string_view name);

// Why a purchase failed. The game treats UserCancelled on its own path and every other reason alike.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
const char* ToString(PurchaseFailureReason reason);

struct PurchaseFailureDescription {
    std::string ProductId;
    PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;
    std::string Message;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
const char* ToString(InitializationFailureReason reason);

// The listener's answer to a delivered purchase: Complete finishes the transaction at once, Pending leaves it
// open until the app confirms it.
enum class ProcessResult { Complete, Pending };

// A product the app asks the store for.
struct ProductDefinition {
    std::string StoreId;
    ProductType Type = ProductType::Consumable;
};

// A store product as the store reports it at the moment it is handed over (a copy; ask the controller again
// for a later state).
struct Product {
    std::string StoreId;
    ProductType Type = ProductType::Consumable;
    bool AvailableToPurchase = false;
    StoreDecimal LocalizedPrice;
    std::string LocalizedPriceString; // "$1.99"
    std::string IsoCurrencyCode;      // "USD"
    std::string LocalizedTitle;
    // Set for a product with an unfinished transaction or an owned non-consumable.
    bool HasReceipt = false;
    std::string Receipt;
    std::string TransactionId;
};

} // namespace Sdk
