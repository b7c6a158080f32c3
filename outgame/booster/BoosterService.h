#pragma once

#include <map>
#include <memory>

#include "app/mvvm/Singleton.h"
#include "data/master/game/BoosterDAO.h"
#include "data/player/PlayerBoosterDAO.h"
#include "ingame/messages/BoosterType.h"

// The player's booster stock (player_booster, one row per type) and the booster master rows. Stock never
// goes negative and never overflows: additions stop at the largest int, a negative amount is refused.
class BoosterService : public Shared::Singleton<BoosterService> {
public:
    using BoosterRow = std::shared_ptr<const Shared::Database::Game::BoosterDTO>;
    using PlayerBoosterRow = std::shared_ptr<const Shared::Database::Player::PlayerBoosterDTO>;

    // The parameter "booster_unlock_appeal_enable".
    bool UnlockAppealEnable = false;

    // Gives every booster of the master that has no stock row its starting stock (one save), then reads
    // the unlock-appeal switch.
    void Init();
    // The first master row whose Id (not BoosterId) matches; null when there is none.
    BoosterRow GetBooster(BoosterType type) const { return GetBooster(static_cast<int>(type)); }
    BoosterRow GetBooster(int id) const;
    // The first stock row of that type, or null.
    PlayerBoosterRow GetPlayerBooster(int typeId) const;
    // Adds to the stock of the type (a row is made when missing); returns the new stock. A negative count
    // changes nothing and returns the stock as it is.
    int Add(int typeId, int count, bool isSave);
    int Add(BoosterType type, int count) { return Add(static_cast<int>(type), count, true); }
    // The stock after the call: 0 without a row (none made); unchanged and unsaved when short.
    int Remove(BoosterType type, int count);
    int GetCount(BoosterType type) const;
    // Stock of every row whose type is a defined booster.
    std::map<BoosterType, int> GetCountAll() const;

private:
    friend class Shared::Singleton<BoosterService>;
    BoosterService() = default;
};
