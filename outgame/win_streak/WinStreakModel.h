#pragma once

#include "app/mvvm/Model.h"

namespace Kel::WinStreak {

// One screen's view of the win streak: the counts copied when built, then changed only by its own calls.
// Locked (switched off, below the unlock stage, or a special stage) it does nothing.
class WinStreakModel : public Shared::MVVM::Model {
public:
    WinStreakModel(bool enable, int stageLevel);

    int CurrentCount() const { return _currentCount; }
    int PrevCount() const { return _prevCount; }
    bool IsBestCount() const { return _isBestCount; }
    bool IsUnlock() const { return _isUnlock; }
    // Quitting now would break a running streak.
    bool IsConfirmReset() const { return _isUnlock && _currentCount > 0; }
    bool IsPlayAddAnim() const { return _isUnlock && _prevCount < _currentCount; }

    // A stage was cleared (after the stage count went up).
    void AddCount();
    // The stage was quit or restarted.
    void ResetCount(int stageLevel);
    // The quit confirmation was opened while a streak runs.
    void SendConfiemResetLog(int stageLevel);

private:
    int _currentCount = 0;
    int _prevCount = 0;
    bool _isBestCount = false;
    bool _isUnlock = false;
};

} // namespace Kel::WinStreak
