#pragma once

#include <string>

#include "app/mvvm/Singleton.h"
#include "data/master/game/IapProductDAO.h"
#include "data/player/PlayerReceiptDAO.h"
#include "sdk/store/StoreTypes.h"
#include "shop_services/receipt/PurchaseStatus.h"

// One player_receipt row per purchase attempt or store transaction. Rows are never deleted; every change
// saves its row at once. A row is found again by its transaction id, which is what keys a grant.
class PlayerReceiptService : public Shared::Singleton<PlayerReceiptService> {
public:
    using Row = Shared::Database::Player::PlayerReceiptDTO;

    // A new row for a player purchase: status Init, no transaction yet. Its id (0 when it could not be
    // saved).
    int AddPlayerReceipt(const Shared::Database::Game::IapProductDTO& entity);
    // A new row for a delivered transaction the game has no row of: Processing with the transaction id and
    // receipt. iapId 0 when the store id has no product row. Its id (0 when it could not be saved).
    int AddPlayerReceipt(const Sdk::Product& product);
    // Status and update time; with a product also its transaction id and receipt ("0" when empty); the
    // reason is written as given. 0 (nothing changed) for an unknown id; else the id. `saved` tells whether
    // the row reached the file.
    int UpdatePlayerReceipt(int id, PurchaseStatus status, const Sdk::Product* product = nullptr,
                            const std::string& reason = "", bool* saved = nullptr);
    // The row holding this transaction id, or null ("0" and empty ids match nothing).
    Row* FindByTransaction(const std::string& transactionId) const;
    Row* Find(int id) const;
    // The row of a delivered transaction: the one holding its transaction id, else a new row of its own (an
    // open row of the same product without that transaction is never taken). 0 without a transaction id or
    // when the new row could not be saved.
    int GetPendingPlayerReceiptId(const Sdk::Product& product);
    // Whether this transaction was granted (its row is Completed or Restored).
    bool IsGranted(const std::string& transactionId) const;
    bool IsPurchaseEver() const;

private:
    friend class Shared::Singleton<PlayerReceiptService>;
    PlayerReceiptService() = default;
    int Append(Row row);
};
