#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/mvvm/Singleton.h"
#include "data/player/PlayerMissionKeyDAO.h"
#include "ingame/mission_key/MissionKeyData.h"
#include "outgame/daily_mission/MissionType.h"

// The play counters of the daily missions (player_mission_key, one row per key): today's count, the total,
// the current run and the best single value.
class MissionKeyService : public Shared::Singleton<MissionKeyService> {
public:
    using Row = Shared::Database::Player::PlayerMissionKeyDTO;

    // The first row of that exact key, or null.
    Row* GetKey(std::string_view key) const;
    // Counts one play into the key's row (made when missing); not saved.
    Row& UpdateKey(const std::string& key, bool isSuccess, bool isContinue, int val);
    // Every update, then one save of the table.
    void AddKey(std::span<const MissionKeyData> keys);
    // One update, then that row alone is saved.
    void AddKey(const MissionKeyData& key);
    void AddKey(const std::string& key, bool isSuccess, bool isContinue, int val);
    // 0 for a key never counted; Daily reads 0 once the date line has passed since the last success.
    int GetCount(std::string_view key, MissionCountType type) const;
    void Debug_ResetKey(std::string_view) {}

private:
    friend class Shared::Singleton<MissionKeyService>;
    MissionKeyService() = default;
};
