/*
 * Keeps one counter row per mission key and answers the four kinds of count from it. Both ways of
 * adding go through UpdateKey, which changes the row in memory; the AddKey overloads then save,
 * the list form once for the whole table.
 */
#include "outgame/daily_mission/MissionKeyService.h"

#include <algorithm>

#include "app/time/KelTimeUtil.h"
#include "data/model/DBModel.h"
#include "outgame/item/SafeCount.h"

using Shared::Database::DBModel;

namespace {

// Counter sums stop at the largest int; a negative amount lowers them as given.
int Sum(int a, int b) {
    return a >= 0 && b >= 0 ? SafeCount::Add(a, b) : a + b;
}

} // namespace

MissionKeyService::Row* MissionKeyService::GetKey(std::string_view key) const {
    for (const auto& row : DBModel::I().Player.PlayerMissionKey.Values())
        if (row->MissionKey == key)
            return row.get();
    return nullptr;
}

MissionKeyService::Row& MissionKeyService::UpdateKey(const std::string& key, bool isSuccess, bool isContinue,
                                                     int val) {
    auto& table = DBModel::I().Player.PlayerMissionKey;
    const auto now = KelTimeUtil::GetNow();
    Row* row = GetKey(key);
    if (!row) {
        Row fresh;
        fresh.Id = table.CreateIndex();
        fresh.MissionKey = key;
        fresh.DailyCountUpdateTime = now;
        row = &table.Add(std::move(fresh));
    }
    // A failed play only ends the run: the day's count, total, best and day stamp stay. A new key
    // still gets its row.
    if (!isSuccess) {
        row->ContinueCount = 0;
        return *row;
    }
    // The old stamp decides between adding and starting over, so it must be read before the next
    // statement replaces it.
    row->DailyCount =
        KelTimeUtil::IsOverDateLine(row->DailyCountUpdateTime) ? val : Sum(row->DailyCount, val);
    row->DailyCountUpdateTime = now;
    row->TotalCount = Sum(row->TotalCount, val);
    // Outside a run the value starts a new one: from a run of 3, a value of 1 gives 4 when
    // continuing and 1 when not.
    row->ContinueCount = isContinue ? Sum(row->ContinueCount, val) : val;
    // Compares this single value, not the run or the day's sum.
    row->MaxCount = std::max(row->MaxCount, val);
    return *row;
}

void MissionKeyService::AddKey(std::span<const MissionKeyData> keys) {
    for (const auto& k : keys)
        UpdateKey(k.Key, k.IsSuccess, k.IsContinue, k.Value);
    DBModel::I().Player.PlayerMissionKey.SaveAll();
}

void MissionKeyService::AddKey(const MissionKeyData& key) {
    AddKey(key.Key, key.IsSuccess, key.IsContinue, key.Value);
}

void MissionKeyService::AddKey(const std::string& key, bool isSuccess, bool isContinue, int val) {
    auto& row = UpdateKey(key, isSuccess, isContinue, val);
    DBModel::I().Player.PlayerMissionKey.Save(row);
}

int MissionKeyService::GetCount(std::string_view key, MissionCountType type) const {
    const Row* row = GetKey(key);
    if (!row)
        return 0;
    switch (type) {
    case MissionCountType::Daily:
        // The stored count is replaced only at the next success, so an old day's count has to be
        // hidden here.
        return KelTimeUtil::IsOverDateLine(row->DailyCountUpdateTime) ? 0 : row->DailyCount;
    case MissionCountType::Total:
        return row->TotalCount;
    case MissionCountType::Continue:
        return row->ContinueCount;
    case MissionCountType::Max:
        return row->MaxCount;
    case MissionCountType::None:
        break;
    }
    return 0;
}
