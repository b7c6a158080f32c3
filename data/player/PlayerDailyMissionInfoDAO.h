/*
 * Describes the player_daily_mission_info table, which keeps a group index, a time and a reward
 * flag apart from the rows of player_daily_mission. PlayerModel lists it just before that table,
 * so it is set up and loaded first.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/dao/PlayerBaseDAO.h"

namespace Shared::Database::Player {

struct PlayerDailyMissionInfoDTO : Database::PlayerBaseDTO {
    int Id = 0;
    int GroupIndex = 0;
    std::int64_t LastUpdateTime = 0;
    bool IsReceiveTodayReward = false;
};

class PlayerDailyMissionInfoDAO : public Database::PlayerBaseDAO<PlayerDailyMissionInfoDTO> {
public:
    std::string TableName() const override { return "player_daily_mission_info"; }
    bool _isSingleCol() const override { return true; }
    void SetAllColumn() override {
        SetColumn("id", AttrType::PrimaryKey, "1", &PlayerDailyMissionInfoDTO::Id);
        SetColumn("group_index", AttrType::Integer, "0", &PlayerDailyMissionInfoDTO::GroupIndex);
        SetColumn("last_update_time", AttrType::Integer, "0", &PlayerDailyMissionInfoDTO::LastUpdateTime);
        // A bool member on an integer column, as with the flags in player_daily_mission.
        SetColumn("is_receive_today_reward", AttrType::Integer, "0",
                  &PlayerDailyMissionInfoDTO::IsReceiveTodayReward);
    }
};

} // namespace Shared::Database::Player
