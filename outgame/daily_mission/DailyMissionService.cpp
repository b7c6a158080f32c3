/*
 * Runs the daily missions: picks the group of the day, copies play counters into the progress rows
 * and records rewards taken. The player's info row holds the group index, where 0 means locked,
 * and the time of its last step. Each pass over the missions goes through CurrentMasters and
 * GetGroupId, which first moves the index on if a date line has passed, so even building a list
 * can save the info table. Counts come from MissionKeyService, so keys have to be added there
 * before progress is updated here. Init must run first, as the feature reads as switched off until
 * then.
 */
#include "outgame/daily_mission/DailyMissionService.h"

#include <algorithm>

#include "app/time/KelTimeUtil.h"
#include "app/util/EnumConvertUtil.h"
#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "outgame/daily_mission/MissionKeyService.h"

using Shared::Database::DBModel;

namespace {

auto& Info() {
    return DBModel::I().Player.PlayerDailyMissionInfo;
}
auto& Missions() {
    return DBModel::I().Player.PlayerDailyMission;
}
const auto& MasterRows() {
    return DBModel::I().Game.DailyMission.Values();
}

} // namespace

void DailyMissionService::Init() {
    auto& params = ParameterService::I();
    UnlockStageCount = params.GetInt("daily_mission_unlock_stage");
    _enbale = params.GetBool("daily_mission_enable");
    _groupIds.clear();
    // INT_MIN lets the first row's id win the maximum. Without rows INT_MAX makes GetGroupId
    // return the index as it is.
    _maxGroupId = MasterRows().empty() ? INT_MAX : INT_MIN;
    for (const auto& row : MasterRows()) {
        // Each group id is kept once, in order of first appearance; that order is the cycle used
        // past the largest id.
        if (std::find(_groupIds.begin(), _groupIds.end(), row->GroupId) == _groupIds.end())
            _groupIds.push_back(row->GroupId);
        _maxGroupId = std::max(_maxGroupId, row->GroupId);
    }
    _cachedMissionDatas.clear();
    _isInitialized = true;
}

bool DailyMissionService::IsUnlock() const {
    const auto* info = Info().Value();
    return _enbale && !MasterRows().empty() && info && info->GroupIndex > 0;
}

bool DailyMissionService::IsReceiveTodayReward() const {
    const auto* info = Info().Value();
    return info && info->IsReceiveTodayReward;
}

bool DailyMissionService::TryUnlock(int stageCount) {
    if (IsUnlock())
        return true;
    auto* info = Info().Value();
    if (stageCount < UnlockStageCount || !info)
        return false;
    // Index 1 is what marks the feature as unlocked. The time is stamped with it so the next step
    // is measured from the unlock.
    info->GroupIndex = 1;
    info->LastUpdateTime = KelTimeUtil::GetNow();
    Info().SaveAll();
    return true;
}

void DailyMissionService::UpdateGroup() {
    // Locked, the index stays 0: a date line must not unlock the feature.
    if (!IsUnlock())
        return;
    auto* info = Info().Value();
    if (!KelTimeUtil::IsOverDateLine(info->LastUpdateTime))
        return;
    // The stamp moves with the index, so further calls on the same day do nothing.
    info->LastUpdateTime = KelTimeUtil::GetNow();
    // Wraps to 1, not 0, because 0 would lock the feature again.
    info->GroupIndex = info->GroupIndex == INT_MAX ? 1 : info->GroupIndex + 1;
    info->IsReceiveTodayReward = false;
    Info().SaveAll();
}

int DailyMissionService::GetGroupId() {
    UpdateGroup();
    const auto* info = Info().Value();
    const int g = info ? info->GroupIndex : 0;
    if (_maxGroupId >= g || _groupIds.empty())
        return g;
    const int count = static_cast<int>(_groupIds.size());
    // The index counts from 1, hence the subtraction. With groups 1, 2 and 3, index 4 gives
    // position 0 (group 1) and index 5 gives position 1 (group 2).
    const int index = std::clamp((g - 1) % count, 0, count - 1);
    return _groupIds[index];
}

// The pointers are borrowed from the master table, so they are for use at once and not for
// keeping.
std::vector<const DailyMissionService::Master*> DailyMissionService::CurrentMasters() {
    std::vector<const Master*> out;
    const int group = GetGroupId();
    for (const auto& row : MasterRows())
        if (row->GroupId == group)
            out.push_back(row.get());
    return out;
}

std::vector<MissionData> DailyMissionService::CreateCurrentMissionData() {
    std::vector<MissionData> out;
    if (!IsUnlock())
        return out;
    for (const auto* master : CurrentMasters()) {
        const Progress* found = nullptr;
        for (const auto& row : Missions().Values())
            if (row->MissionId == master->MissionId) {
                found = row.get();
                break;
            }
        // A mission without a progress row is still listed, with zero progress.
        out.emplace_back(*master, found);
    }
    return out;
}

std::vector<MissionData> DailyMissionService::GetCachedMissionData() {
    if (!IsUnlock())
        return {};
    // The first entry's time stands for the whole list. Progress updates do not touch this cache,
    // so it keeps showing the earlier progress until it is rebuilt or replaced by
    // SetCachedMissionData.
    if (!_cachedMissionDatas.empty() &&
        !KelTimeUtil::IsOverDateLine(_cachedMissionDatas.front().LastUpdateTime))
        return _cachedMissionDatas;
    _cachedMissionDatas = CreateCurrentMissionData();
    return _cachedMissionDatas;
}

std::pair<bool, DailyMissionService::Progress*> DailyMissionService::UpdateProgress(const Master& master) {
    const auto now = KelTimeUtil::GetNow();
    Progress* row = nullptr;
    for (const auto& r : Missions().Values())
        if (r->MissionId == master.MissionId) {
            row = r.get();
            break;
        }
    bool changed = false;
    // A row from an earlier day starts over before the clear test, so yesterday's clear does not
    // block today's counting.
    if (row && KelTimeUtil::IsOverDateLine(row->LastUpdateTime)) {
        row->ProgressCount = 0;
        row->IsClear = false;
        row->IsReceiveReward = false;
        row->LastUpdateTime = now;
    } else if (row && row->IsClear) {
        // Cleared today, the row is frozen; a run that breaks later cannot undo the clear.
        return {false, row};
    } else if (!row) {
        Progress fresh;
        fresh.Id = Missions().CreateIndex();
        fresh.MissionType = "Daily";
        fresh.MissionId = master.MissionId;
        fresh.LastUpdateTime = now;
        // Points at the row inside the table, so the writes below reach the stored progress.
        row = &Missions().Add(std::move(fresh));
        changed = true;
    }
    const auto type = EnumConvertUtil::Str2Enum<MissionCountType>(master.CountType);
    const int c = MissionKeyService::I().GetCount(master.MissionKey, type);
    // Daily and Continue counts can fall back to 0, so a 0 is written for them too; the other
    // types are written only from 1 up.
    if (type == MissionCountType::Daily || type == MissionCountType::Continue || c > 0) {
        // Progress is capped at the goal for display: a count of 7 for a goal of 5 stores 5 and
        // clears.
        row->ProgressCount = std::min(c, master.ClearCount);
        row->IsClear = c >= master.ClearCount;
        row->LastUpdateTime = now;
        changed = true;
    }
    return {changed, row};
}

void DailyMissionService::UpdateProgressOf(std::span<const std::string> keys, bool allKeys) {
    if (!IsUnlock())
        return;
    bool changed = false;
    for (const auto* master : CurrentMasters()) {
        if (!allKeys && std::find(keys.begin(), keys.end(), master->MissionKey) == keys.end())
            continue;
        // The call stands left of the "or" so that it runs for every chosen mission; the other way
        // round, the first change would skip the rest.
        changed = UpdateProgress(*master).first || changed;
    }
    if (changed)
        Missions().SaveAll();
}

void DailyMissionService::UpdateProgressAll() {
    UpdateProgressOf({}, true);
}

void DailyMissionService::UpdateProgressByKey(const std::string& key) {
    // A view of one element over the caller's string, with no copy; it is used only during this
    // call.
    UpdateProgressOf(std::span<const std::string>(&key, 1), false);
}

void DailyMissionService::UpdateProgressByKeys(std::span<const std::string> keys) {
    UpdateProgressOf(keys, false);
}

void DailyMissionService::SetRewardReceived(std::span<const int> missionIds) {
    // Once today's reward is taken, the mission rewards can no longer be marked.
    if (!IsUnlock() || IsReceiveTodayReward())
        return;
    bool found = false;
    for (const auto& row : Missions().Values())
        if (std::find(missionIds.begin(), missionIds.end(), row->MissionId) != missionIds.end()) {
            // Ids without a progress row are ignored, and no row is made for them.
            row->IsReceiveReward = true;
            found = true;
        }
    if (found)
        Missions().SaveAll();
}

void DailyMissionService::SetTodayRewardReceived() {
    auto* info = Info().Value();
    if (!IsUnlock() || !info)
        return;
    info->IsReceiveTodayReward = true;
    Info().SaveAll();
}
