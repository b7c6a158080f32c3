#pragma once

#include <functional>

#include "app/mvvm/Singleton.h"
#include "data/master/game/ShopDAO.h"

// Coins for watched videos in the shop, up to a daily cap; the count resets lazily after the date line.
class AdShopService : public Shared::Singleton<AdShopService> {
public:
    // Start-up, after the player and master tables are loaded: reads the cap.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    int MaxCoinRewardCount() const { return _maxCoinRewardCount; }

    // Resets the count after a date line (saved), then the rewards left today.
    int UpdateCoinRewardCount();
    // One reward when the cap allows: the count is spent and saved before the grant; onSuccess hears the
    // rewards left. Over the cap: onFail, nothing changes.
    void ReciveCoinReward(const Shared::Database::Game::ShopDTO& dto,
                          const std::function<void(int)>& onSuccess, const std::function<void()>& onFail);

private:
    friend class Shared::Singleton<AdShopService>;
    AdShopService() = default;
    bool _isInitialized = false;
    int _maxCoinRewardCount = 0;
};
