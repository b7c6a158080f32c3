#pragma once

#include <cstdint>

// The boosters a player can take into a stage.
enum class BoosterType : std::int32_t { Bomb = 1, Hammer = 2 };
