/*
 * Keeps the purchase records. Both ways of adding a row fill in their own fields and meet in
 * Append, which gives the id, stamps the times and writes the row. Later steps address the row by
 * that id, or by its transaction id when the store delivers a transaction. The text "0" stands for
 * a missing transaction or receipt, so the lookup by transaction refuses it.
 */
#include "shop_services/receipt/PlayerReceiptService.h"

#include "app/log/DebugLog.h"
#include "app/time/KelTimeUtil.h"
#include "data/model/DBModel.h"
#include "shop_services/receipt/IapProductService.h"

using Shared::Database::DBModel;
using Shared::Database::SQLiteHelper;

namespace {
// An empty store value is stored as "0", the mark a fresh purchase row also carries, so rows
// without a transaction look alike.
std::string OrZero(const std::string& text) {
    return text.empty() ? "0" : text;
}
} // namespace

int PlayerReceiptService::Append(Row row) {
    auto& table = DBModel::I().Player.PlayerReceipt;
    row.Id = table.CreateIndex();
    row.CreatedDate = row.UpdatedDate = KelTimeUtil::GetTimeStr(KelTimeUtil::GetNow());
    auto& added = table.Add(std::move(row));
    // Callers get 0 for a failed save, and Find matches nothing for 0, so passing that id on
    // changes no row.
    if (table.Save(added) != SQLiteHelper::Define::Ok) {
        DebugLog::LogError("A purchase record could not be saved: " + SQLiteHelper::I().LastError());
        return 0;
    }
    return added.Id;
}

int PlayerReceiptService::AddPlayerReceipt(const Shared::Database::Game::IapProductDTO& entity) {
    Row row;
    row.IapId = entity.IapId;
    row.Status = ToCode(PurchaseStatus::Init);
    row.ProductId = entity.ProductId;
    row.TransactionId = "0";
    row.Receipt = "0";
    return Append(std::move(row));
}

int PlayerReceiptService::AddPlayerReceipt(const Sdk::Product& product) {
    Row row;
    auto iap = IapProductService::I().GetIapProductByProductId(product.StoreId);
    row.IapId = iap ? iap->IapId : 0;
    // The receipt flag decides, not the transaction id: a product with an id but no receipt starts
    // at Init (100), one with a receipt at Processing (101).
    row.Status = ToCode(product.HasReceipt ? PurchaseStatus::Processing : PurchaseStatus::Init);
    row.ProductId = product.StoreId;
    row.TransactionId = OrZero(product.TransactionId);
    row.Receipt = OrZero(product.Receipt);
    return Append(std::move(row));
}

int PlayerReceiptService::UpdatePlayerReceipt(int id, PurchaseStatus status, const Sdk::Product* product,
                                              const std::string& reason, bool* saved) {
    // Cleared first, so that the early return for an unknown id also reports false.
    if (saved)
        *saved = false;
    auto* row = Find(id);
    if (!row)
        return 0;
    row->Status = ToCode(status);
    row->UpdatedDate = KelTimeUtil::GetTimeStr(KelTimeUtil::GetNow());
    // Overwritten on every update: a call that leaves the reason at its default clears the earlier
    // one.
    row->Reason = reason;
    if (product) {
        row->TransactionId = OrZero(product->TransactionId);
        row->Receipt = OrZero(product->Receipt);
    }
    const bool ok = DBModel::I().Player.PlayerReceipt.Save(*row) == SQLiteHelper::Define::Ok;
    if (!ok)
        DebugLog::LogError("A purchase record could not be saved: " + SQLiteHelper::I().LastError());
    if (saved)
        *saved = ok;
    // The id comes back even after a failed save, because the row in memory has already changed;
    // `saved` is what tells the two cases apart.
    return id;
}

// Hands out the table's own row, not a copy: UpdatePlayerReceipt writes through the pointer and
// then saves.
PlayerReceiptService::Row* PlayerReceiptService::Find(int id) const {
    if (id == 0)
        return nullptr;
    for (const auto& row : DBModel::I().Player.PlayerReceipt.Values())
        if (row->Id == id)
            return row.get();
    return nullptr;
}

PlayerReceiptService::Row* PlayerReceiptService::FindByTransaction(const std::string& transactionId) const {
    // Many rows can hold "0" at once, so matching it would return some unrelated purchase.
    if (transactionId.empty() || transactionId == "0")
        return nullptr;
    for (const auto& row : DBModel::I().Player.PlayerReceipt.Values())
        if (row->TransactionId == transactionId)
            return row.get();
    return nullptr;
}

// Asking twice for one transaction does not make two rows: once a row holds the transaction id,
// later calls find it.
int PlayerReceiptService::GetPendingPlayerReceiptId(const Sdk::Product& product) {
    if (product.TransactionId.empty() || product.TransactionId == "0")
        return 0;
    if (auto* row = FindByTransaction(product.TransactionId))
        return row->Id;
    return AddPlayerReceipt(product);
}

// Any other status, such as Processing or ApplyRewardFailed, reads as not granted, and so does a
// transaction without a row.
bool PlayerReceiptService::IsGranted(const std::string& transactionId) const {
    auto* row = FindByTransaction(transactionId);
    return row && (row->Status == ToCode(PurchaseStatus::Completed) ||
                   row->Status == ToCode(PurchaseStatus::Restored));
}

bool PlayerReceiptService::IsPurchaseEver() const {
    for (const auto& row : DBModel::I().Player.PlayerReceipt.Values())
        if (row->Status == ToCode(PurchaseStatus::Completed) ||
            row->Status == ToCode(PurchaseStatus::Restored))
            return true;
    return false;
}
