#pragma once

#include "app/mvvm/Singleton.h"

// Kept for the profile row; the game has no profile feature yet.
class PlayerProfileService : public Shared::Singleton<PlayerProfileService> {
    friend class Shared::Singleton<PlayerProfileService>;
    PlayerProfileService() = default;
};
