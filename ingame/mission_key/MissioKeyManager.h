#pragma once

#include <map>
#include <vector>

#include "ingame/mission_key/MissionKeyData.h"
#include "ingame/mission_key/MissionKeyTarget.h"

// Turns one stage's events into mission-key updates: "play" at the start, the boosters used, and
// "stage_clear" at the end. Nothing is sent while the daily missions are locked.
class MissioKeyManager {
public:
    explicit MissioKeyManager(MissionKeyTarget target);

    // ("play", success, continue, 1).
    void SetPlayStart();
    // Counts uses in this stage; sends nothing (the clear or failure carries them).
    void SetBoosterUse(int boosterId, int count);
    // One ("booster_use_{id}", success, continue, uses) record per booster used, by booster id.
    std::vector<MissionKeyData> GetBoosterUseKeyDatas() const;
    // The booster records then ("stage_clear", success, continue, 1), in one update.
    void SetClear();
    // The booster records then ("stage_clear", failure, no continue, 0), in one update.
    void SetFail();

private:
    bool IsUnlock() const;
    void Send(const std::vector<MissionKeyData>& keys) const;

    MissionKeyTarget _target;
    std::map<int, int> _boosterUseMap;
};
