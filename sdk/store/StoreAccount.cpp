/*
 * Keeps a ledger of store transactions and converts it to and from JSON text on disk. A
 * transaction waits in the unfinished list until Finish or Drop takes it out by its id; Finish may
 * carry it over to the owned map, which is keyed by product. Serialize and Parse mirror each other
 * through ToJson and FromJson, so a change to the fields on one side needs the same change on the
 * other. Changes stay in memory until Save is called.
 */
#include "sdk/store/StoreAccount.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"

namespace Sdk {

using nlohmann::json;

// With the counter at 1 this returns "SIM.1" and leaves 2 for the next call. The counter is saved
// as "next", so a reloaded account goes on from there instead of handing out old ids again.
std::string StoreAccount::NewTransactionId() {
    return "SIM." + std::to_string(NextTransactionNumber++);
}

// The result points into the vector, so adding or erasing an unfinished transaction can invalidate
// it.
StoreTransaction* StoreAccount::FindUnfinished(const std::string& transactionId) {
    for (auto& t : Unfinished)
        if (t.TransactionId == transactionId)
            return &t;
    return nullptr;
}

// With several transactions of one product, the one nearest the front wins.
const StoreTransaction* StoreAccount::UnfinishedOf(const std::string& storeId) const {
    for (auto& t : Unfinished)
        if (t.StoreId == storeId)
            return &t;
    return nullptr;
}

const StoreTransaction* StoreAccount::OwnedOf(const std::string& storeId) const {
    auto it = Owned.find(storeId);
    return it == Owned.end() ? nullptr : &it->second;
}

bool StoreAccount::Finish(const std::string& transactionId) {
    auto it = std::find_if(Unfinished.begin(), Unfinished.end(),
                           [&](auto& t) { return t.TransactionId == transactionId; });
    if (it == Unfinished.end())
        return false;
    // The copy has to come before the erase, which destroys the element that the iterator refers
    // to. An earlier owned entry of the same product is replaced.
    if (it->Type != ProductType::Consumable)
        Owned[it->StoreId] = *it;
    Unfinished.erase(it);
    return true;
}

bool StoreAccount::Drop(const std::string& transactionId) {
    auto it = std::find_if(Unfinished.begin(), Unfinished.end(),
                           [&](auto& t) { return t.TransactionId == transactionId; });
    if (it == Unfinished.end())
        return false;
    Unfinished.erase(it);
    return true;
}

namespace {

json ToJson(const StoreTransaction& t) {
    return {{"id", t.TransactionId},
            {"product", t.StoreId},
            {"type", ToString(t.Type)},
            {"state", t.State == TransactionState::Deferred ? "Deferred" : "Purchased"},
            {"receipt", t.Receipt}};
}

std::optional<StoreTransaction> FromJson(const json& j, std::string& error) {
    if (!j.is_object()) {
        error = "a transaction is not an object";
        return std::nullopt;
    }
    // Presence and type are checked before any value is read, because the const operator[] must
    // not be used with a missing key and get throws on a wrong type.
    for (auto key : {"id", "product", "type", "state", "receipt"})
        if (!j.contains(key) || !j[key].is_string()) {
            error = std::string("a transaction lacks the text field '") + key + "'";
            return std::nullopt;
        }
    StoreTransaction t;
    t.TransactionId = j["id"].get<std::string>();
    t.StoreId = j["product"].get<std::string>();
    t.Receipt = j["receipt"].get<std::string>();
    // Must accept every name that ToString gives a product type, or a saved account would not load
    // again.
    auto type = ParseProductType(j["type"].get<std::string>());
    auto state = j["state"].get<std::string>();
    if (!type || (state != "Purchased" && state != "Deferred") || t.TransactionId.empty() ||
        t.StoreId.empty()) {
        error = "a transaction has an unknown type or state, or an empty id";
        return std::nullopt;
    }
    t.Type = *type;
    t.State = state == "Deferred" ? TransactionState::Deferred : TransactionState::Purchased;
    return t;
}

} // namespace

std::string StoreAccount::Serialize() const {
    json unfinished = json::array();
    for (auto& t : Unfinished)
        unfinished.push_back(ToJson(t));
    json owned = json::array();
    // The map key is not written out; Parse rebuilds it from the transaction's product field.
    for (auto& [id, t] : Owned)
        owned.push_back(ToJson(t));
    json root = {{"version", FormatVersion},
                 {"next", NextTransactionNumber},
                 {"unfinished", unfinished},
                 {"owned", owned}};
    return root.dump(2);
}

Engine::StoreResult<StoreAccount> StoreAccount::Parse(std::string_view text) {
    using Result = Engine::StoreResult<StoreAccount>;
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return Result::Failure("store account: not a JSON object");
    if (!root.contains("version") || !root["version"].is_number_integer() ||
        root["version"].get<int>() != FormatVersion)
        return Result::Failure("store account: unknown format version");
    if (!root.contains("next") || !root["next"].is_number_integer() || root["next"].get<std::int64_t>() < 1)
        return Result::Failure("store account: bad transaction counter");
    if (!root.contains("unfinished") || !root["unfinished"].is_array() || !root.contains("owned") ||
        !root["owned"].is_array())
        return Result::Failure("store account: missing transaction lists");

    StoreAccount account;
    account.NextTransactionNumber = root["next"].get<std::int64_t>();
    std::set<std::string> ids;
    std::string error;
    for (auto& j : root["unfinished"]) {
        auto t = FromJson(j, error);
        if (!t)
            return Result::Failure("store account: " + error);
        // insert reports false in its second member when the id is already there, so two entries
        // with "SIM.3" reject the whole text.
        if (!ids.insert(t->TransactionId).second)
            return Result::Failure("store account: a transaction id repeats");
        account.Unfinished.push_back(std::move(*t));
    }
    for (auto& j : root["owned"]) {
        auto t = FromJson(j, error);
        if (!t)
            return Result::Failure("store account: " + error);
        // emplace leaves an existing entry alone and reports false, so a repeated product is an
        // error here, whereas Finish overwrites it.
        if (!account.Owned.emplace(t->StoreId, *t).second)
            return Result::Failure("store account: a product is owned twice");
    }
    return Result::Success(std::move(account));
}

Engine::StoreResult<StoreAccount> StoreAccount::Load(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec))
        return Engine::StoreResult<StoreAccount>::Success(StoreAccount{});
    auto bytes = Engine::AtomicFile::Read(path);
    if (!bytes)
        return Engine::StoreResult<StoreAccount>::Failure(bytes.Error());
    return Parse(bytes.Value());
}

Engine::StoreStatus StoreAccount::Save(const std::filesystem::path& path) const {
    return Engine::AtomicFile::Write(path, Serialize());
}

} // namespace Sdk
