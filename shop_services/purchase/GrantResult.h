#pragma once

#include <string>

// What the grant of a bought product did. Only Granted and AlreadyOwned let the transaction be confirmed.
enum class GrantResult {
    Granted,
    AlreadyOwned, // a non-consumable counted before: nothing granted again
    NoProductRow, // the store id has no iap_product row
    UnknownType,  // the product type is neither consumable nor non-consumable
    NoShopRow,    // no shop row sells the product
    NoGrant,      // no grant step installed yet
};

inline bool IsSettled(GrantResult r) {
    return r == GrantResult::Granted || r == GrantResult::AlreadyOwned;
}

// The reason written in the purchase record of a transaction left unconfirmed.
inline std::string GrantFailureReason(GrantResult r) {
    switch (r) {
    case GrantResult::NoProductRow:
        return "no iap_product row";
    case GrantResult::UnknownType:
        return "unknown product type";
    case GrantResult::NoShopRow:
        return "no shop row";
    case GrantResult::NoGrant:
        return "no grant step";
    default:
        return "";
    }
}
