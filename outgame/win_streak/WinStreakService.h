#pragma once

#include "app/mvvm/Singleton.h"

// The normal stages cleared in a row and the best run (the one player_win_streak row), saved at each change.
class WinStreakService : public Shared::Singleton<WinStreakService> {
public:
    // Reads "win_streak_enable" and "win_streak_unlock_stage".
    void Init();
    // The streak is on and the stage level has reached the unlock stage.
    bool IsUnlock(int stageLevel) const { return _enable && stageLevel >= _unlockStageLevel; }
    int CurrentCount() const;
    int BestCount() const;
    // A running streak that equals (or beats) the best.
    bool IsBestCount() const;

    // One more clear in a row (a new best is recorded and reported); saved; returns the new count.
    int AddCount();
    // Ends a running streak (reported, saved); nothing for a streak of 0.
    void ResetCount();

    void SendBestLog(int count);
    void SendResetLog(int count);
    void SendConfirmResetStageLog(int stageLevel);
    void SendResetStageLog(int stageLevel);

    void Debug_SetCount(int) {}
    void Debug_SetBestCount(int) {}

private:
    friend class Shared::Singleton<WinStreakService>;
    WinStreakService() = default;
    bool _enable = false;
    int _unlockStageLevel = 0;
};
