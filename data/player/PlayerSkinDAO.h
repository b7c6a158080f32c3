/*
 * Binds player_skin rows, each naming one skin id, to DTOs; _isSingleCol is false here.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerSkinDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int SkinId = 0;
};

class PlayerSkinDAO : public Database::PlayerBaseDAO<PlayerSkinDTO> {
public:
    std::string TableName() const override { return "player_skin"; }
    bool _isSingleCol() const override { return false; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerSkinDTO::Id);
        // The skin id is separate from the primary key, so this declaration does not rule out
        // duplicates.
        SetColumn("skin_id", AttrType::Integer, "0", &PlayerSkinDTO::SkinId);
    }
};

} // namespace Shared::Database::Player
