#pragma once

#include <cstdint>

namespace SampleGameEngine {

// Why a stage failed.
enum class FailType : std::int32_t { None = 0, OutOfMoves = 1, BombExploded = 2 };

} // namespace SampleGameEngine
