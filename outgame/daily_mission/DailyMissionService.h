#pragma once

#include <climits>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "outgame/daily_mission/MissionData.h"

namespace Shared::Database::Game {
struct DailyMissionDTO;
}
namespace Shared::Database::Player {
struct PlayerDailyMissionDTO;
}

// The daily missions: one group of the master's missions a day, each counting a play counter up to its goal.
// The feature stays locked until TryUnlock (which the game does not call yet); while locked every mission
// operation does nothing and the lists are empty.
class DailyMissionService : public Shared::Singleton<DailyMissionService> {
public:
    // Start-up, after the player and master tables are loaded: the parameters and the master's groups.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    // Switched on, the master has missions and the unlock has happened.
    bool IsUnlock() const;
    bool IsReceiveTodayReward() const;
    // True when unlocked already or now (stageCount at least "daily_mission_unlock_stage"); saves the unlock.
    bool TryUnlock(int stageCount);

    // Today's group: the group index while the master has that group, else the groups cycled in table order.
    int GetGroupId();
    // After a date line: one more group index (however many days passed), today's reward not yet taken.
    void UpdateGroup();
    // Today's missions, rebuilt after a date line.
    std::vector<MissionData> GetCachedMissionData();
    // Today's group's missions with the player's progress, in table order.
    std::vector<MissionData> CreateCurrentMissionData();
    void SetCachedMissionData(std::vector<MissionData> datas) { _cachedMissionDatas = std::move(datas); }
    // Reads the counters into today's missions; one save when anything changed.
    void UpdateProgressAll();
    void UpdateProgressByKey(const std::string& key);
    void UpdateProgressByKeys(std::span<const std::string> keys);
    void SetRewardReceived(std::span<const int> missionIds);
    void SetTodayRewardReceived();

    int UnlockStageCount = 0;

private:
    friend class Shared::Singleton<DailyMissionService>;
    DailyMissionService() = default;

    using Master = Shared::Database::Game::DailyMissionDTO;
    using Progress = Shared::Database::Player::PlayerDailyMissionDTO;
    // Today's progress of one mission; true when its row changed.
    std::pair<bool, Progress*> UpdateProgress(const Master& master);
    // The masters of today's group (keys empty: all of them), their progress read; one save on a change.
    void UpdateProgressOf(std::span<const std::string> keys, bool allKeys);
    std::vector<const Master*> CurrentMasters();

    bool _enbale = false;
    std::vector<int> _groupIds;
    int _maxGroupId = INT_MAX;
    std::vector<MissionData> _cachedMissionDatas;
    bool _isInitialized = false;
};
