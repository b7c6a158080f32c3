#pragma once

#include <functional>
#include <vector>

#include "ingame/mission_key/MissionKeyData.h"

// Where a stage's mission keys go: the daily missions' lock and the counters' batch update (one save). The
// out-game layer owns both, so the stage is handed them (DailyMissionKeyTarget gives the real ones).
struct MissionKeyTarget {
    std::function<bool()> IsUnlock;
    std::function<void(const std::vector<MissionKeyData>&)> AddKey;
};
