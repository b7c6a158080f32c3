/*
 * Fills the plain record that the popup reads: the constructor takes the clear result, and the two
 * setters add race and daily-mission details afterwards.
 */
#include "outgame/second_clear_popup/InGameClearPopupData.h"

#include <utility>

namespace Vorn::InGame {

InGameClearPopupData::InGameClearPopupData(std::vector<ItemData> clearRewards, bool isShowContinue,
                                           bool isShowHome, bool isNextHard, bool isConsecutiveClear,
                                           int consecutiveClearCount)
    : IsShowContinue(isShowContinue), IsShowHome(isShowHome), IsNextHard(isNextHard),
      ClearRewards(std::move(clearRewards)), IsConsecutiveClear(isConsecutiveClear),
      ConsecutiveClearCount(consecutiveClearCount) {}

void InGameClearPopupData::SetRaceInfo(bool isAppealRaceStart, std::int64_t raceRemainSeconds,
                                       int raceGoalPoint) {
    IsAppealRaceStart = isAppealRaceStart;
    RaceRemainSeconds = raceRemainSeconds;
    RaceGoalPoint = raceGoalPoint;
}

void InGameClearPopupData::SetDailyMissionInfo(std::shared_ptr<Kel::DailyMission::DailyMissionModel> model) {
    // A null model is ignored, which keeps the empty default or the last one set, so
    // DailyMissionModel stays usable without a check.
    if (model)
        DailyMissionModel = std::move(model);
}

} // namespace Vorn::InGame
