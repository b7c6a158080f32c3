/*
 * Maps the store enums to fixed names and reads a product type back from its name. The switches
 * have no default label, so a compiler can warn when an enumerator is added without a name.
 */
#include "sdk/store/StoreTypes.h"

namespace Sdk {

const char* ToString(ProductType type) {
    switch (type) {
    case ProductType::Consumable:
        return "Consumable";
    case ProductType::NonConsumable:
        return "NonConsumable";
    case ProductType::Subscription:
        return "Subscription";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

std::optional<ProductType> ParseProductType(std::string_view name) {
    // Compares with ToString's own names, so writing and parsing cannot drift apart. The match is
    // exact and case-sensitive: "consumable" gives nullopt. A new type must be added to this list
    // to be parsed.
    for (auto t : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription})
        if (name == ToString(t))
            return t;
    return std::nullopt;
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    // As with product types, this answers just for values that name no enumerator.
    return "?";
}

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "?";
}

} // namespace Sdk
