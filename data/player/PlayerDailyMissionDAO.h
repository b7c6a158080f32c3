/*
 * Describes the player_daily_mission table, whose rows hold a mission's type and id, its progress,
 * two flags and a time. PlayerModel sets it up and loads it with the other player tables, and
 * writes nothing here by itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerDailyMissionDTO : Database::PlayerBaseDTO {
    int Id = 0;
    std::string MissionType;
    int MissionId = 0;
    int ProgressCount = 0;
    // Clearing and receiving the reward are separate flags, so a row can be cleared with its
    // reward not yet received.
    bool IsClear = false;
    bool IsReceiveReward = false;
    std::int64_t LastUpdateTime = 0;
};

class PlayerDailyMissionDAO : public Database::PlayerBaseDAO<PlayerDailyMissionDTO> {
public:
    std::string TableName() const override { return "player_daily_mission"; }
    bool _isSingleCol() const override { return false; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerDailyMissionDTO::Id);
        SetColumn("mission_type", AttrType::Text, "0", &PlayerDailyMissionDTO::MissionType);
        SetColumn("mission_id", AttrType::Integer, "0", &PlayerDailyMissionDTO::MissionId);
        SetColumn("progress_count", AttrType::Integer, "0", &PlayerDailyMissionDTO::ProgressCount);
        // SQLite has no boolean column type, so both flags are registered as integers although the
        // members are bool.
        SetColumn("is_clear", AttrType::Integer, "0", &PlayerDailyMissionDTO::IsClear);
        SetColumn("is_receive_reward", AttrType::Integer, "0", &PlayerDailyMissionDTO::IsReceiveReward);
        SetColumn("last_update_time", AttrType::Integer, "0", &PlayerDailyMissionDTO::LastUpdateTime);
    }
};

} // namespace Shared::Database::Player
