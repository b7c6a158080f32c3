#pragma once

#include <cstdint>
#include <functional>

#include "app/mvvm/Singleton.h"
#include "data/master/game/ShopDAO.h"

// Free coins on an interval that runs from the moment of taking (a day when the parameter is not above 0).
class FreeShopService : public Shared::Singleton<FreeShopService> {
public:
    // Start-up, after the player and master tables are loaded: reads the interval.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    std::int64_t Interval() const { return _interval; }

    // The coins when the interval has run (the time is saved before the grant); else onFail.
    void ReciveDailyCoinReward(const Shared::Database::Game::ShopDTO& dto,
                               const std::function<void()>& onSuccess, const std::function<void()>& onFail);
    // Seconds until the free coins can be taken again: 0 when they can, the largest value without an
    // interval.
    std::int64_t GetDailyCoinRewardResetRamainTime() const;

private:
    friend class Shared::Singleton<FreeShopService>;
    FreeShopService() = default;
    bool _isInitialized = false;
    std::int64_t _interval = 0;
};
