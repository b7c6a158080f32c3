#pragma once

#include <cstdint>

namespace SampleGameEngine {

// Where one stage's game is.
enum class StateType : std::int32_t { NotStarted = 0, Playing = 1, Clear = 2, Fail = 3 };

} // namespace SampleGameEngine
