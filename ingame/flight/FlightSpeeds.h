#pragma once

#include <array>

namespace ProjectName::InGame {

// A ball's flight speed per bounce index, in world units per second.
inline constexpr int FlightSpeedCount = 11;
using FlightSpeeds = std::array<float, FlightSpeedCount>;

// The parameters "ball_bounce_speed_0" to "_10" (0 for a missing key).
FlightSpeeds ReadFlightSpeeds();

} // namespace ProjectName::InGame
