#pragma once

#include <cstdint>
#include <string>

#include "outgame/daily_mission/MissionType.h"

namespace Shared::Database::Game {
struct DailyMissionDTO;
}
namespace Shared::Database::Player {
struct PlayerDailyMissionDTO;
}

// A mission as shown: its master row's goal and reward with the player's progress (none yet: zeros).
struct MissionData {
    MissionData(const Shared::Database::Game::DailyMissionDTO& master,
                const Shared::Database::Player::PlayerDailyMissionDTO* player);

    MissionType Type = MissionType::Daily;
    int MissionId = 0;
    std::string Title;
    int RewardId = 0;
    int GroupId = 0;
    int ClearCount = 0;
    int ProgressCount = 0;
    bool IsClear = false;
    bool IsReceiveReward = false;
    std::int64_t LastUpdateTime = 0;
};
