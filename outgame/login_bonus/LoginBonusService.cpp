/*
 * Keeps the player's place in the login bonus as a count of finished groups plus the last step
 * received in the current group, both on the player's row. The count is turned into a group id,
 * the id selects the master rows, and a grant picks rows by step, moves the place on, saves it and
 * hands the items over. Reads give 0 when the player has no row. The grant methods don't check the
 * date line themselves, so callers must ask first.
 */
#include "outgame/login_bonus/LoginBonusService.h"

#include <algorithm>

#include "app/time/KelTimeUtil.h"
#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "outgame/item/ItemService.h"
#include "outgame/item/SafeCount.h"

using Shared::Database::DBModel;

void LoginBonusService::Init() {
    Enable =
        ParameterService::I().GetBool("login_bonus_enable") && !DBModel::I().Game.LoginBonus.Values().empty();
    _isInitialized = true;
}

int LoginBonusService::CurrentStepId() const {
    const auto* row = DBModel::I().Player.PlayerLoginBonus.Value();
    return row ? std::max(0, row->CurrentStepId) : 0;
}

int LoginBonusService::GroupIndex() const {
    const auto* row = DBModel::I().Player.PlayerLoginBonus.Value();
    return row ? std::max(0, row->GroupIndex) : 0;
}

int LoginBonusService::TotalReciveCount() const {
    const auto* row = DBModel::I().Player.PlayerLoginBonus.Value();
    return row ? row->TotalReciveCount : 0;
}

// Index 0 gives group 1, and so on up to the highest group id. Beyond that the repeating groups
// cycle in the order they first appear in the table: with groups 1, 2, 3 and repeats on 2 and 3,
// index 3 gives (3 - 3) % 2 = 0, so group 2, index 4 gives group 3 and index 5 gives group 2
// again.
int LoginBonusService::GetGroupId(int groupIndex) const {
    const auto& rows = DBModel::I().Game.LoginBonus.Values();
    int maxGroup = 0;
    std::vector<int> allGroups;
    std::vector<int> repeatGroups;
    for (const auto& row : rows) {
        maxGroup = std::max(maxGroup, row->GroupId);
        if (std::find(allGroups.begin(), allGroups.end(), row->GroupId) == allGroups.end())
            allGroups.push_back(row->GroupId);
        if (row->IsRepeat == 1 &&
            std::find(repeatGroups.begin(), repeatGroups.end(), row->GroupId) == repeatGroups.end())
            repeatGroups.push_back(row->GroupId);
    }
    if (static_cast<long long>(maxGroup) >= static_cast<long long>(groupIndex) + 1)
        return groupIndex + 1;
    if (repeatGroups.empty())
        return 1;
    const long long r = (static_cast<long long>(groupIndex) - static_cast<long long>(allGroups.size())) %
                        static_cast<long long>(repeatGroups.size());
    // The remainder keeps the sign of the dividend, so an index below the number of groups can
    // come out negative and must not be used as a subscript.
    return r < 0 ? repeatGroups.front() : repeatGroups[static_cast<std::size_t>(r)];
}

bool LoginBonusService::CanRecive() const {
    const auto* row = DBModel::I().Player.PlayerLoginBonus.Value();
    if (!row || row->LastReciveTime == 0)
        return true;
    return KelTimeUtil::IsOverDateLine(row->LastReciveTime);
}

std::vector<LoginBonusService::Row> LoginBonusService::GetLoginBonus(int groupId) const {
    std::vector<Row> out;
    for (const auto& row : DBModel::I().Game.LoginBonus.Values())
        if (row->GroupId == groupId)
            out.push_back(row);
    std::stable_sort(out.begin(), out.end(),
                     [](const Row& a, const Row& b) { return a->StepId < b->StepId; });
    return out;
}

int LoginBonusService::LastStepId(const std::vector<Row>& rows) {
    int last = 0;
    for (const auto& row : rows)
        last = std::max(last, row->StepId);
    return last;
}

std::vector<ItemData> LoginBonusService::ReciveReward(int groupId) {
    auto& table = DBModel::I().Player.PlayerLoginBonus;
    auto* player = table.Value();
    const auto rows = GetLoginBonus(groupId);
    // A missing group would otherwise mark the day received with nothing granted, and never move on.
    if (!player || rows.empty())
        return {};
    // The stored step is the last day received, so the day to grant is one above it.
    const int step = std::max(0, player->CurrentStepId) + 1;
    const int last = LastStepId(rows);
    std::vector<ItemData> lines;
    for (const auto& row : rows)
        if (row->StepId == step)
            lines.emplace_back(row->ItemType, row->ItemId, row->ItemCount);
    // The last day closes the group: in a seven-day group a stored 6 makes step 7, so the group
    // count goes up and the step returns to 0, while a stored 2 just becomes 3.
    if (step >= last)
        player->GroupIndex = SafeCount::Add(std::max(0, player->GroupIndex), 1);
    player->CurrentStepId = step < last ? step : 0;
    player->TotalReciveCount = SafeCount::Add(std::max(0, player->TotalReciveCount), 1);
    player->LastReciveTime = KelTimeUtil::GetNow();
    // The new place is saved before the items are handed over, so a stop in between cannot lead to
    // the same day being granted twice.
    table.SaveAll();
    ItemService::I().Recive(lines);
    return lines;
}

std::vector<ItemData> LoginBonusService::ReciveAllReward(int groupId) {
    auto& table = DBModel::I().Player.PlayerLoginBonus;
    auto* player = table.Value();
    const auto rows = GetLoginBonus(groupId);
    if (!player || rows.empty())
        return {};
    const int current = std::max(0, player->CurrentStepId);
    const int last = LastStepId(rows);
    std::vector<ItemData> lines;
    for (const auto& row : rows)
        if (row->StepId >= current + 1)
            lines.emplace_back(row->ItemType, row->ItemId, row->ItemCount);
    player->GroupIndex = SafeCount::Add(std::max(0, player->GroupIndex), 1);
    player->CurrentStepId = 0;
    // Days are counted here, not item lines: with 2 of 7 days received, the total goes up by 5.
    player->TotalReciveCount =
        SafeCount::Add(std::max(0, player->TotalReciveCount), std::max(0, last - current));
    player->LastReciveTime = KelTimeUtil::GetNow();
    table.SaveAll();
    ItemService::I().Recive(lines);
    return lines;
}

// `stepId` counts from 0 while stored steps count from 1, so a stored 3 means that 0, 1 and 2 are
// received.
bool LoginBonusService::IsAlreadyReceive(int groupId, int stepId) const {
    const int stored = CurrentStepId();
    if (stepId < stored)
        return true;
    // The group was just finished: the stored step went back to 0. For a one-day group that state is also
    // the untouched start, so it counts as received only until the next date line.
    return LastStepId(GetLoginBonus(groupId)) == stepId + 1 && stored == 0 && !CanRecive();
}
