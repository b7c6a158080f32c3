#pragma once

#include "app/mvvm/Singleton.h"

// Coins for watched videos in the shop: the start-up reads the daily cap.
class AdShopService : public Shared::Singleton<AdShopService> {
public:
    // Start-up, after the player and master tables are loaded.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    int MaxCoinRewardCount() const { return _maxCoinRewardCount; }

private:
    friend class Shared::Singleton<AdShopService>;
    AdShopService() = default;
    bool _isInitialized = false;
    int _maxCoinRewardCount = 0;
};
