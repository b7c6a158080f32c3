/*
 * Works directly on the win streak row and keeps no copy of the counts, so a read gives the row's
 * value, or 0 when there is no row. Init loads only the switch and the unlock stage; until it runs
 * the streak stays locked. The methods that change the count do not test the lock, so callers
 * check it first, as WinStreakModel does.
 */
#include "outgame/win_streak/WinStreakService.h"

#include <algorithm>
#include <string>

#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "outgame/analytics/OutGameAnalytics.h"
#include "outgame/item/SafeCount.h"

using Shared::Database::DBModel;

void WinStreakService::Init() {
    auto& params = ParameterService::I();
    _enable = params.GetBool("win_streak_enable");
    _unlockStageLevel = params.GetInt("win_streak_unlock_stage");
}

int WinStreakService::CurrentCount() const {
    const auto* row = DBModel::I().Player.PlayerWinStreak.Value();
    return row ? row->CurrentCount : 0;
}

int WinStreakService::BestCount() const {
    const auto* row = DBModel::I().Player.PlayerWinStreak.Value();
    return row ? row->BestCount : 0;
}

bool WinStreakService::IsBestCount() const {
    // A streak of 0 is not a best, even when the best is 0 too.
    return CurrentCount() > 0 && CurrentCount() >= BestCount();
}

int WinStreakService::AddCount() {
    auto& table = DBModel::I().Player.PlayerWinStreak;
    auto* row = table.Value();
    if (!row)
        return 0;
    const int n = SafeCount::Add(std::max(0, row->CurrentCount), 1);
    // Equalling the best is not reported: with a best of 5, reaching 5 sends nothing and 6 does.
    if (n > row->BestCount) {
        row->BestCount = n;
        SendBestLog(n);
    }
    row->CurrentCount = n;
    table.SaveAll();
    return n;
}

void WinStreakService::ResetCount() {
    auto& table = DBModel::I().Player.PlayerWinStreak;
    auto* row = table.Value();
    if (!row || row->CurrentCount <= 0)
        return;
    // Sent before the count is cleared, since the event carries the length of the lost streak.
    SendResetLog(row->CurrentCount);
    row->CurrentCount = 0;
    table.SaveAll();
}

void WinStreakService::SendBestLog(int count) {
    OutGameAnalytics::I().SendEvent("WinStreak_Best:" + std::to_string(count));
}

void WinStreakService::SendResetLog(int count) {
    OutGameAnalytics::I().SendEvent("WinStreak_Reset:" + std::to_string(count));
}

void WinStreakService::SendConfirmResetStageLog(int stageLevel) {
    OutGameAnalytics::I().SendEvent("WinStreak_ConfirmResetStage:" + std::to_string(stageLevel));
}

void WinStreakService::SendResetStageLog(int stageLevel) {
    OutGameAnalytics::I().SendEvent("WinStreak_ResetStage:" + std::to_string(stageLevel));
}
