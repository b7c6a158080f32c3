#pragma once

#include "app/mvvm/Singleton.h"

// The login bonus; the start-up switches it on.
class LoginBonusService : public Shared::Singleton<LoginBonusService> {
public:
    // Start-up, after the player and master tables are loaded.
    void Init();
    bool IsInitialized() const { return _isInitialized; }
    bool Enable = false;

private:
    friend class Shared::Singleton<LoginBonusService>;
    LoginBonusService() = default;
    bool _isInitialized = false;
};
