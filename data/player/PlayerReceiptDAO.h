/*
 * Binds player_receipt rows to DTOs that record store transactions: the product and transaction
 * ids, the receipt text, a status number, dates and a reason. _isSingleCol is false, so the table
 * is not treated like the one-row player tables.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerReceiptDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int IapId = 0;
    int Status = 0;
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;
    std::string CreatedDate;
    std::string UpdatedDate;
    // Why the transaction was left unconfirmed (no product row, an unknown type, no shop row, a failed save);
    // empty otherwise.
    std::string Reason;
};

class PlayerReceiptDAO : public Database::PlayerBaseDAO<PlayerReceiptDTO> {
public:
    std::string TableName() const override { return "player_receipt"; }
    bool _isSingleCol() const override { return false; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerReceiptDTO::Id);
        SetColumn("iap_id", AttrType::Integer, "0", &PlayerReceiptDTO::IapId);
        SetColumn("status", AttrType::Integer, "0", &PlayerReceiptDTO::Status);
        SetColumn("product_id", AttrType::Text, "0", &PlayerReceiptDTO::ProductId);
        // A plain text column; id is the key, so uniqueness of a transaction id is not enforced by
        // this declaration.
        SetColumn("transaction_id", AttrType::Text, "0", &PlayerReceiptDTO::TransactionId);
        SetColumn("receipt", AttrType::Text, "0", &PlayerReceiptDTO::Receipt);
        SetColumn("created_date", AttrType::Text, "0", &PlayerReceiptDTO::CreatedDate);
        SetColumn("updated_date", AttrType::Text, "0", &PlayerReceiptDTO::UpdatedDate);
        // The two single quotes are an empty text literal. The other text columns here are
        // declared with 0, but for this one an empty value has a meaning, and the declaration
        // agrees with the member's own start.
        SetColumn("reason", AttrType::Text, "''", &PlayerReceiptDTO::Reason);
    }
};

} // namespace Shared::Database::Player
