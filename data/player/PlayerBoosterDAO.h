/*
 * Describes the player_booster table, whose rows pair a type id with a count. PlayerModel sets it
 * up and loads it with the other player tables.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerBoosterDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int TypeId = 0;
    int Count = 0;
};

class PlayerBoosterDAO : public Database::PlayerBaseDAO<PlayerBoosterDTO> {
public:
    std::string TableName() const override { return "player_booster"; }
    bool _isSingleCol() const override { return false; }
    // The key is id, not type_id, so the key alone does not stop two rows sharing a type.
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerBoosterDTO::Id);
        SetColumn("type_id", AttrType::Integer, "0", &PlayerBoosterDTO::TypeId);
        SetColumn("count", AttrType::Integer, "0", &PlayerBoosterDTO::Count);
    }
};

} // namespace Shared::Database::Player
