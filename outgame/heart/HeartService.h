#pragma once

#include "app/mvvm/Singleton.h"

// Hearts that refill over time; the start-up reads the refill interval and the maximum.
class HeartService : public Shared::Singleton<HeartService> {
public:
    // Start-up, after the player and master tables are loaded.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    int RecoveryInterval() const { return _recoveryInterval; }
    int MaxHeart() const { return _maxHeart; }

private:
    friend class Shared::Singleton<HeartService>;
    HeartService() = default;
    bool _isInitialized = false;
    int _recoveryInterval = 0;
    int _maxHeart = 0;
};
