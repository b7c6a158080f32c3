/*
 * Takes the streak from WinStreakService when built and passes later changes on to it, keeping the
 * count before and after so that a screen can animate the step. A locked model leaves its own
 * counts and the service's alone.
 */
#include "outgame/win_streak/WinStreakModel.h"

#include "outgame/win_streak/WinStreakService.h"

namespace Kel::WinStreak {

WinStreakModel::WinStreakModel(bool enable, int stageLevel) {
    auto& service = WinStreakService::I();
    _isUnlock = enable && service.IsUnlock(stageLevel);
    _currentCount = service.CurrentCount();
    _isBestCount = service.IsBestCount();
}

void WinStreakModel::AddCount() {
    if (!_isUnlock)
        return;
    auto& service = WinStreakService::I();
    // After a clear at a streak of 3 the previous count is 3 and the current one 4, which makes
    // IsPlayAddAnim true.
    _prevCount = _currentCount;
    _currentCount = service.AddCount();
    _isBestCount = service.IsBestCount();
}

void WinStreakModel::ResetCount(int stageLevel) {
    if (!_isUnlock || _currentCount <= 0)
        return;
    _prevCount = _currentCount;
    _currentCount = 0;
    _isBestCount = false;
    auto& service = WinStreakService::I();
    service.ResetCount();
    service.SendResetStageLog(stageLevel);
}

void WinStreakModel::SendConfiemResetLog(int stageLevel) {
    if (_isUnlock)
        WinStreakService::I().SendConfirmResetStageLog(stageLevel);
}

} // namespace Kel::WinStreak
