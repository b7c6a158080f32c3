/*
 * Turns the counters behind DailyMissionService into what the panel shows after a stage. The
 * service keeps the state; UpdateProgress takes its cached missions as the "before" list,
 * recounts, caches the "after" list, and then grants the reward and pairs the two lists into
 * cells.
 */
#include "outgame/daily_mission_panel/DailyMissionModel.h"

#include <algorithm>

#include "app/time/KelTimeUtil.h"
#include "outgame/daily_mission/DailyMissionService.h"
#include "outgame/item/ItemService.h"

namespace Kel::DailyMission {

bool DailyMissionModel::IsUnlock() const {
    return DailyMissionService::I().IsUnlock();
}

bool DailyMissionModel::IsReceiveTodayReward() const {
    return DailyMissionService::I().IsReceiveTodayReward();
}

bool DailyMissionModel::TryUnlock(int stageCount) {
    return DailyMissionService::I().TryUnlock(stageCount);
}

void DailyMissionModel::UpdateProgress() {
    auto& service = DailyMissionService::I();
    if (!service.IsUnlock())
        return;
    service.UpdateGroup();
    if (service.IsReceiveTodayReward()) {
        CanShow = false;
        return;
    }
    // A copy, taken before the recount, because SetCachedMissionData below replaces what it is
    // read from.
    const auto previous = service.GetCachedMissionData();
    service.UpdateProgressAll();
    auto current = service.CreateCurrentMissionData();
    service.SetCachedMissionData(current);

    // all_of is true for an empty list, so without the first test front() would run on nothing.
    if (!current.empty() &&
        std::all_of(current.begin(), current.end(), [](const auto& m) { return m.IsClear; })) {
        Rewards = ItemService::I().GetItemDatas(current.front().RewardId);
        ItemService::I().Recive(Rewards);
        service.SetTodayRewardReceived();
        IsPlayReciveRewardAnim = true;
    }

    // The i-th mission before pairs with the i-th after (both lists are today's group).
    Cells.clear();
    // A mission with no partner in the new list gets nullopt; extra new ones get no cell.
    for (size_t i = 0; i < previous.size(); ++i)
        Cells.push_back(std::make_shared<DailyMissionCellModel>(
            previous[i], i < current.size() ? std::optional<MissionData>(current[i]) : std::nullopt));
    CanShow = true;
    HasUpdate =
        std::any_of(Cells.begin(), Cells.end(), [](const auto& c) { return c->HasProgressCountUpdate; });
    RemainTime = KelTimeUtil::GetRemainOverDateLineTime(KelTimeUtil::GetNow());
}

} // namespace Kel::DailyMission
