/*
 * Binds the player_normal_stage row, which holds a single total count besides its id, to a DTO
 * through the column list in SetAllColumn.
 */
#pragma once

#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerNormalStageDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int TotalCount = 0;
};

class PlayerNormalStageDAO : public Database::PlayerBaseDAO<PlayerNormalStageDTO> {
public:
    std::string TableName() const override { return "player_normal_stage"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerNormalStageDTO::Id);
        // Declared with 0, the same start as the DTO member.
        SetColumn("total_count", AttrType::Integer, "0", &PlayerNormalStageDTO::TotalCount);
    }
};

} // namespace Shared::Database::Player
