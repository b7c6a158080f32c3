#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/StoreResult.h"
#include "sdk/store/StoreTypes.h"

namespace Sdk {

enum class TransactionState { Purchased, Deferred };

struct StoreTransaction {
    std::string TransactionId;
    std::string StoreId;
    ProductType Type = ProductType::Consumable;
    TransactionState State = TransactionState::Purchased;
    std::string Receipt;
    bool operator==(const StoreTransaction&) const = default;
};

// The player's account with the store: it lives on the store's side, so it outlives the app's data (a
// restart, a reinstall). Unfinished transactions wait for the app to confirm them; finished non-consumables
// and subscriptions stay owned.
class StoreAccount {
public:
    static constexpr int FormatVersion = 1;

    // Oldest first.
    std::vector<StoreTransaction> Unfinished;
    // By store id.
    std::map<std::string, StoreTransaction> Owned;
    std::int64_t NextTransactionNumber = 1;

    std::string NewTransactionId();
    StoreTransaction* FindUnfinished(const std::string& transactionId);
    const StoreTransaction* UnfinishedOf(const std::string& storeId) const;
    const StoreTransaction* OwnedOf(const std::string& storeId) const;
    // A consumable's transaction goes; any other becomes owned. False for an unknown transaction.
    bool Finish(const std::string& transactionId);
    // Drops an unfinished transaction without finishing it (a declined payment).
    bool Drop(const std::string& transactionId);

    // {"version": 1, "next": n, "unfinished": [...], "owned": [...]}
    std::string Serialize() const;
    // The whole text is checked first; an unreadable or inconsistent file is an error, never half an account.
    static Engine::StoreResult<StoreAccount> Parse(std::string_view text);

    // A missing file is an empty account; a damaged one is an error (and is left as it is).
    static Engine::StoreResult<StoreAccount> Load(const std::filesystem::path& path);
    Engine::StoreStatus Save(const std::filesystem::path& path) const;
};

} // namespace Sdk
