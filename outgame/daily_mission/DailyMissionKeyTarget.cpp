#include "outgame/daily_mission/DailyMissionKeyTarget.h"

#include "outgame/daily_mission/DailyMissionService.h"
#include "outgame/daily_mission/MissionKeyService.h"

MissionKeyTarget DailyMissionKeyTarget() {
    // The singletons are looked up at each call, so a target outlives a reset of them.
    return {[] { return DailyMissionService::I().IsUnlock(); },
            [](const std::vector<MissionKeyData>& keys) { MissionKeyService::I().AddKey(keys); }};
}
