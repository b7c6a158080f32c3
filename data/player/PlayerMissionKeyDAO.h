/*
 * Binds player_mission_key rows to DTOs, each holding a text key with its own daily, total,
 * continue and max counts. Unlike the player tables that stand for one row, this one answers false
 * to _isSingleCol.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerMissionKeyDTO : Database::PlayerBaseDTO {
    int Id = 0;
    // An ordinary text column: the primary key is id, so nothing declared here keeps two rows from
    // having the same mission key.
    std::string MissionKey;
    // Sits beside DailyCount as a separate value; changing one member does not touch the other.
    std::int64_t DailyCountUpdateTime = 0;
    int DailyCount = 0;
    int TotalCount = 0;
    int ContinueCount = 0;
    int MaxCount = 0;
};

class PlayerMissionKeyDAO : public Database::PlayerBaseDAO<PlayerMissionKeyDTO> {
public:
    std::string TableName() const override { return "player_mission_key"; }
    bool _isSingleCol() const override { return false; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerMissionKeyDTO::Id);
        SetColumn("mission_key", AttrType::Text, "0", &PlayerMissionKeyDTO::MissionKey);
        SetColumn("daily_count_update_time", AttrType::Integer, "0",
                  &PlayerMissionKeyDTO::DailyCountUpdateTime);
        SetColumn("daily_count", AttrType::Integer, "0", &PlayerMissionKeyDTO::DailyCount);
        SetColumn("total_count", AttrType::Integer, "0", &PlayerMissionKeyDTO::TotalCount);
        SetColumn("continue_count", AttrType::Integer, "0", &PlayerMissionKeyDTO::ContinueCount);
        SetColumn("max_count", AttrType::Integer, "0", &PlayerMissionKeyDTO::MaxCount);
    }
};

} // namespace Shared::Database::Player
