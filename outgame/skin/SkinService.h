#pragma once

#include "app/mvvm/Singleton.h"

// Owned and equipped skins; the start-up marks it ready (ownership lives in the player rows).
class SkinService : public Shared::Singleton<SkinService> {
public:
    // Start-up, after the player and master tables are loaded.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

private:
    friend class Shared::Singleton<SkinService>;
    SkinService() = default;
    bool _isInitialized = false;
};
