#pragma once

#include <memory>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "outgame/item/ItemData.h"

namespace Shared::Database::Game {
struct LoginBonusDTO;
}

// The daily login bonus: groups of days from the master table, the player's place in them, and the grant of
// one day's lines. After the last group the repeating groups are cycled.
class LoginBonusService : public Shared::Singleton<LoginBonusService> {
public:
    using Row = std::shared_ptr<const Shared::Database::Game::LoginBonusDTO>;

    // Start-up, after the player and master tables are loaded: on when "login_bonus_enable" is on and the
    // master has rows.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    bool Enable = false;

    int CurrentGroupId() const { return GetGroupId(GroupIndex()); }
    int CurrentStepId() const;
    int GroupIndex() const;
    int TotalReciveCount() const;

    // The group offered after `groupIndex` finished groups.
    int GetGroupId(int groupIndex) const;
    // Never received, or a date line has passed since the last receive.
    bool CanRecive() const;
    // The group's rows ordered by day (stable within a day); empty for a group with no rows.
    std::vector<Row> GetLoginBonus(int groupId) const;
    // Saves the next day as received, then grants its lines. A group with no rows changes nothing.
    // Returns the lines granted.
    std::vector<ItemData> ReciveReward(int groupId);
    // Every day left in the group at once.
    std::vector<ItemData> ReciveAllReward(int groupId);
    // Guards a second grant of the day `stepId` + 1 (the button and the popup's close both ask for it).
    bool IsAlreadyReceive(int groupId, int stepId) const;

    void SendLoginBonusReciveCount(int) {}
    void Debug_ResetPlayerData() {}

private:
    friend class Shared::Singleton<LoginBonusService>;
    LoginBonusService() = default;
    static int LastStepId(const std::vector<Row>& rows);
    bool _isInitialized = false;
};
