#include "outgame/win_streak/WinStreakService.h"

void WinStreakService::Init() {
    _isInitialized = true;
}
