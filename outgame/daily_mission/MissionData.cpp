/*
 * Joins a mission's master row and the player's progress row into one self-contained copy for
 * display.
 */
#include "outgame/daily_mission/MissionData.h"

#include "data/master/game/DailyMissionDAO.h"
#include "data/player/PlayerDailyMissionDAO.h"

MissionData::MissionData(const Shared::Database::Game::DailyMissionDTO& master,
                         const Shared::Database::Player::PlayerDailyMissionDTO* player)
    : MissionId(master.MissionId), Title(master.Title), RewardId(master.RewardId), GroupId(master.GroupId),
      ClearCount(master.ClearCount) {
    // Without a progress row the member defaults stand: count 0, not clear, time 0.
    if (!player)
        return;
    ProgressCount = player->ProgressCount;
    IsClear = player->IsClear;
    IsReceiveReward = player->IsReceiveReward;
    LastUpdateTime = player->LastUpdateTime;
}
