#pragma once

#include "app/mvvm/Singleton.h"

// The daily missions: the module is dormant in this game, so the start-up only marks it ready.
class DailyMissionService : public Shared::Singleton<DailyMissionService> {
public:
    // Start-up, after the player and master tables are loaded.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

private:
    friend class Shared::Singleton<DailyMissionService>;
    DailyMissionService() = default;
    bool _isInitialized = false;
};
