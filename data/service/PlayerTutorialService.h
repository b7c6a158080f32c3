#pragma once

#include "app/mvvm/Singleton.h"

// Kept for the tutorial row; the game has no tutorial progress yet.
class PlayerTutorialService : public Shared::Singleton<PlayerTutorialService> {
    friend class Shared::Singleton<PlayerTutorialService>;
    PlayerTutorialService() = default;
};
