#pragma once

#include "app/mvvm/Singleton.h"

enum class BoosterType { Bomb = 1, Hammer = 2 };

// The player's booster stock (player_booster) and the booster master rows.
class BoosterService : public Shared::Singleton<BoosterService> {
public:
    bool UnlockAppealEnable = false;
    // Gives every booster of the master that has no stock row its starting stock (one save), then reads
    // the unlock-appeal switch.
    void Init();
    // Adds to the stock of the type (a row is made when missing); returns the new stock.
    int Add(int typeId, int count, bool isSave);
    int Add(BoosterType type, int count) { return Add(static_cast<int>(type), count, true); }
    int GetCount(BoosterType type) const;

private:
    friend class Shared::Singleton<BoosterService>;
    BoosterService() = default;
};
