#pragma once

#include <optional>
#include <string>

#include "app/mvvm/Model.h"
#include "outgame/daily_mission/MissionData.h"

namespace Kel::DailyMission {

// One mission row of the panel: the mission before and after the stage's update.
class DailyMissionCellModel : public Shared::MVVM::Model {
public:
    DailyMissionCellModel(std::optional<MissionData> prev, std::optional<MissionData> current);

    std::string Title;
    int MissionId = 0;
    int ClearCount = 0;
    std::optional<MissionData> PrevData;
    std::optional<MissionData> CurrentData;
    // Clear before the update.
    bool IsClear = false;
    // The count went up in this update (from nothing: above 0).
    bool HasProgressCountUpdate = false;

    int PrevProgressCount() const { return PrevData ? PrevData->ProgressCount : 0; }
    int CurrentProgressCount() const { return CurrentData ? CurrentData->ProgressCount : 0; }
};

} // namespace Kel::DailyMission
