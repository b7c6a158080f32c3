#pragma once

#include "app/mvvm/Singleton.h"

// The win-streak counter; the start-up marks it ready (the counter lives in its player row).
class WinStreakService : public Shared::Singleton<WinStreakService> {
public:
    // Start-up, after the player and master tables are loaded.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

private:
    friend class Shared::Singleton<WinStreakService>;
    WinStreakService() = default;
    bool _isInitialized = false;
};
