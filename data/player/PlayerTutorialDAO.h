/*
 * Binds the player_tutorial row to a DTO that has nothing but its id, so the table has a key and
 * no other mapped data.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerTutorialDTO : Database::PlayerBaseDTO {
    int Id = 0;
};

class PlayerTutorialDAO : public Database::PlayerBaseDAO<PlayerTutorialDTO> {
public:
    std::string TableName() const override { return "player_tutorial"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override { SetColumn("id", AttrType::PrimaryKey, "1", &PlayerTutorialDTO::Id); }
};

} // namespace Shared::Database::Player
