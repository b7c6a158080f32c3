#include "outgame/daily_mission/DailyMissionService.h"

void DailyMissionService::Init() {
    _isInitialized = true;
}
