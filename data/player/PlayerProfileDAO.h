/*
 * Binds the player_profile row, an id and the player's name, to a DTO through the column list in
 * SetAllColumn.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerProfileDTO : Database::PlayerBaseDTO {
    int Id = 0;
    std::string PlayerName;
};

class PlayerProfileDAO : public Database::PlayerBaseDAO<PlayerProfileDTO> {
public:
    std::string TableName() const override { return "player_profile"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerProfileDTO::Id);
        // Declared with 0 while the DTO member starts empty, so the two starting values differ.
        SetColumn("player_name", AttrType::Text, "0", &PlayerProfileDTO::PlayerName);
    }
};

} // namespace Shared::Database::Player
