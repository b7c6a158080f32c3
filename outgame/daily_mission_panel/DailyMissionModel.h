#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/mvvm/Model.h"
#include "outgame/daily_mission_panel/DailyMissionCellModel.h"
#include "outgame/item/ItemData.h"

namespace Kel::DailyMission {

// What the panel shows after a stage: today's missions before and after, and the day's reward when the last
// one was just cleared. Built empty; UpdateProgress fills it (nothing while the missions are locked).
class DailyMissionModel : public Shared::MVVM::Model {
public:
    std::vector<std::shared_ptr<DailyMissionCellModel>> Cells;
    bool CanShow = false;
    bool HasUpdate = false;
    bool IsPlayReciveRewardAnim = false;
    // Seconds to the next date line.
    std::int64_t RemainTime = 0;
    std::vector<ItemData> Rewards;

    bool IsUnlock() const;
    bool IsReceiveTodayReward() const;
    bool TryUnlock(int stageCount);
    // Reads the counters into today's missions; grants the day's reward (once) when all are clear.
    void UpdateProgress();
};

} // namespace Kel::DailyMission
