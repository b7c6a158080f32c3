/*
 * Binds the player_skin_equip row, which holds two skin ids, to a DTO. _isSingleCol is true,
 * whereas the player_skin table answers false.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerSkinEquipDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int SkinId = 0;
    int BgSkinId = 0;
};

class PlayerSkinEquipDAO : public Database::PlayerBaseDAO<PlayerSkinEquipDTO> {
public:
    std::string TableName() const override { return "player_skin_equip"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerSkinEquipDTO::Id);
        SetColumn("skin_id", AttrType::Integer, "0", &PlayerSkinEquipDTO::SkinId);
        // Both skin ids are declared with 0, matching the members' start values.
        SetColumn("bg_skin_id", AttrType::Integer, "0", &PlayerSkinEquipDTO::BgSkinId);
    }
};

} // namespace Shared::Database::Player
