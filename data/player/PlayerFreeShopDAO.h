/*
 * Binds the player_free_shop row to a DTO: SetAllColumn pairs the column names with the members
 * that carry their values.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerFreeShopDTO : Database::PlayerBaseDTO {
    int Id = 0;
    // Held in 64 bits, so the value is not cut to int range on its way to or from the Integer
    // column.
    std::int64_t DailyCoinReciveTime = 0;
};

class PlayerFreeShopDAO : public Database::PlayerBaseDAO<PlayerFreeShopDTO> {
public:
    std::string TableName() const override { return "player_free_shop"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerFreeShopDTO::Id);
        SetColumn("daily_coin_recive_time", AttrType::Integer, "0", &PlayerFreeShopDTO::DailyCoinReciveTime);
    }
};

} // namespace Shared::Database::Player
