#pragma once

#include "ingame/mission_key/MissionKeyTarget.h"

// The stage's mission keys into the daily missions' lock and counters (MissionKeyService.AddKey, one save).
MissionKeyTarget DailyMissionKeyTarget();
