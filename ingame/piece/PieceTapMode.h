#pragma once

#include <cstdint>

namespace ProjectName::InGame {

// What a tap on a ball does.
enum class PieceTapMode : std::int32_t { None = 0, Move = 1, Hammer = 2 };

} // namespace ProjectName::InGame
