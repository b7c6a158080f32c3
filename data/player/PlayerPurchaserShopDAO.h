/*
 * Binds player_purchaser_shop rows to DTOs, each with an iap id, a creation date kept as text and
 * a purchase count. _isSingleCol is false, as for the receipt and skin tables.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerPurchaserShopDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int IapId = 0;
    std::string CreatedDate;
    int PurchaseCount = 0;
};

class PlayerPurchaserShopDAO : public Database::PlayerBaseDAO<PlayerPurchaserShopDTO> {
public:
    std::string TableName() const override { return "player_purchaser_shop"; }
    bool _isSingleCol() const override { return false; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerPurchaserShopDTO::Id);
        // Not the primary key, so the declaration itself does not stop two rows from sharing an
        // iap id.
        SetColumn("iap_id", AttrType::Integer, "0", &PlayerPurchaserShopDTO::IapId);
        SetColumn("created_date", AttrType::Text, "0", &PlayerPurchaserShopDTO::CreatedDate);
        SetColumn("purchase_count", AttrType::Integer, "0", &PlayerPurchaserShopDTO::PurchaseCount);
    }
};

} // namespace Shared::Database::Player
