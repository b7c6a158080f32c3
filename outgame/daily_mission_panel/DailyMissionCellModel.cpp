/*
 * Pairs a mission's state before and after an update; texts and goal come from the later state,
 * the clear mark from the earlier.
 */
#include "outgame/daily_mission_panel/DailyMissionCellModel.h"

#include <utility>

namespace Kel::DailyMission {

DailyMissionCellModel::DailyMissionCellModel(std::optional<MissionData> prev,
                                             std::optional<MissionData> current)
    : PrevData(std::move(prev)), CurrentData(std::move(current)) {
    if (CurrentData) {
        Title = CurrentData->Title;
        MissionId = CurrentData->MissionId;
        ClearCount = CurrentData->ClearCount;
    }
    IsClear = PrevData && PrevData->IsClear;
    // Going from 2 to 3 counts as an update; 3 to 3, or a fall, does not.
    HasProgressCountUpdate =
        PrevData ? PrevProgressCount() < CurrentProgressCount() : CurrentProgressCount() > 0;
}

} // namespace Kel::DailyMission
