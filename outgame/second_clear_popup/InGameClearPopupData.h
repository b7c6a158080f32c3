#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "outgame/daily_mission_panel/DailyMissionModel.h"
#include "outgame/item/ItemData.h"

namespace Vorn::InGame {

// What the second clear popup shows. Its race and chest fields name features this game does not have.
class InGameClearPopupData {
public:
    InGameClearPopupData(std::vector<ItemData> clearRewards, bool isShowContinue, bool isShowHome,
                         bool isNextHard, bool isConsecutiveClear, int consecutiveClearCount);

    void SetRaceInfo(bool isAppealRaceStart, std::int64_t raceRemainSeconds, int raceGoalPoint);
    void SetDailyMissionInfo(std::shared_ptr<Kel::DailyMission::DailyMissionModel> model);

    bool IsShowContinue = false;
    bool IsShowHome = false;
    bool IsNextHard = false;
    std::vector<ItemData> ClearRewards;
    std::vector<ItemData> LevelChestRewards;
    std::vector<ItemData> StarChestRewards;
    bool IsAppealRaceStart = false;
    std::int64_t RaceRemainSeconds = 0;
    int RaceGoalPoint = 0;
    bool IsConsecutiveClear = false;
    int ConsecutiveClearCount = 0;
    // Never null: an empty model until SetDailyMissionInfo.
    std::shared_ptr<Kel::DailyMission::DailyMissionModel> DailyMissionModel =
        std::make_shared<Kel::DailyMission::DailyMissionModel>();
};

} // namespace Vorn::InGame
