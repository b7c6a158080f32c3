#pragma once

#include "app/mvvm/Singleton.h"

// Free coins on an interval: the start-up reads the interval (a day when the parameter is not above 0).
class FreeShopService : public Shared::Singleton<FreeShopService> {
public:
    // Start-up, after the player and master tables are loaded.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    long long Interval() const { return _interval; }

private:
    friend class Shared::Singleton<FreeShopService>;
    FreeShopService() = default;
    bool _isInitialized = false;
    long long _interval = 0;
};
