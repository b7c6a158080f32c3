/*
 * Binds the player_purchase_product row, an id and one flag, to a DTO through the column list in
 * SetAllColumn.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerPurchaseProductDTO : Database::PlayerBaseDTO {
    int Id = 0;
    bool NoAds = false;
};

class PlayerPurchaseProductDAO : public Database::PlayerBaseDAO<PlayerPurchaseProductDTO> {
public:
    std::string TableName() const override { return "player_purchase_product"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerPurchaseProductDTO::Id);
        // A bool member on an Integer column; both sides start at 0, meaning false.
        SetColumn("no_ads", AttrType::Integer, "0", &PlayerPurchaseProductDTO::NoAds);
    }
};

} // namespace Shared::Database::Player
