#include "ingame/mission_key/MissioKeyManager.h"

#include <limits>
#include <utility>

#include "ingame/mission_key/MissionKey.h"

MissioKeyManager::MissioKeyManager(MissionKeyTarget target) : _target(std::move(target)) {}

bool MissioKeyManager::IsUnlock() const {
    return _target.IsUnlock && _target.IsUnlock();
}

void MissioKeyManager::Send(const std::vector<MissionKeyData>& keys) const {
    if (_target.AddKey)
        _target.AddKey(keys);
}

void MissioKeyManager::SetPlayStart() {
    if (!IsUnlock())
        return;
    Send({MissionKeyData(MissionKey::Play, true, true, 1)});
}

void MissioKeyManager::SetBoosterUse(int boosterId, int count) {
    auto [it, added] = _boosterUseMap.try_emplace(boosterId, count);
    if (added)
        return;
    // A use count never wraps into a negative.
    const long long sum = static_cast<long long>(it->second) + count;
    it->second = sum > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                 : sum < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                         : static_cast<int>(sum);
}

std::vector<MissionKeyData> MissioKeyManager::GetBoosterUseKeyDatas() const {
    std::vector<MissionKeyData> keys;
    for (const auto& [id, count] : _boosterUseMap)
        keys.emplace_back(MissionKey::BoosterUse(id), true, true, count);
    return keys;
}

void MissioKeyManager::SetClear() {
    if (!IsUnlock())
        return;
    auto keys = GetBoosterUseKeyDatas();
    keys.emplace_back(MissionKey::Clear_Stage, true, true, 1);
    Send(keys);
}

void MissioKeyManager::SetFail() {
    if (!IsUnlock())
        return;
    auto keys = GetBoosterUseKeyDatas();
    keys.emplace_back(MissionKey::Clear_Stage, false, false, 0);
    Send(keys);
}
