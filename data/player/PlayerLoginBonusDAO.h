/*
 * Binds the player_login_bonus row, a group and step position with a receive time and a running
 * count, to a DTO through the column list in SetAllColumn.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerLoginBonusDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int GroupIndex = 0;
    int CurrentStepId = 0;
    // Kept in 64 bits, unlike the int counters beside it, so a large time value is not truncated.
    std::int64_t LastReciveTime = 0;
    int TotalReciveCount = 0;
};

class PlayerLoginBonusDAO : public Database::PlayerBaseDAO<PlayerLoginBonusDTO> {
public:
    std::string TableName() const override { return "player_login_bonus"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerLoginBonusDTO::Id);
        SetColumn("group_index", AttrType::Integer, "0", &PlayerLoginBonusDTO::GroupIndex);
        SetColumn("current_step_id", AttrType::Integer, "0", &PlayerLoginBonusDTO::CurrentStepId);
        // The string is the column name exactly as spelled; another spelling would name a
        // different column.
        SetColumn("last_recive_time", AttrType::Integer, "0", &PlayerLoginBonusDTO::LastReciveTime);
        SetColumn("total_recive_count", AttrType::Integer, "0", &PlayerLoginBonusDTO::TotalReciveCount);
    }
};

} // namespace Shared::Database::Player
