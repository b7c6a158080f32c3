/*
 * Turns a rail's direction, length, speed and phase into a position offset that depends on time
 * alone, with no state carried between calls.
 */
#include "ingame/rail/RailMotion.h"

#include <algorithm>
#include <cmath>

namespace ProjectName::InGame {

RailMotion::RailMotion(int moveDirection, int moveLength, float moveOffset, float moveSpeed)
    : RailRotation(
          glm::quat(glm::radians(glm::vec3(0.0f, static_cast<float>(moveDirection) * 90.0f - 90.0f, 0.0f)))),
      MoveDirection(moveDirection), MoveLength(moveLength), MoveOffset(moveOffset), MoveSpeed(moveSpeed) {}

bool RailMotion::Slides() const {
    return MoveLength != 0 && MoveSpeed != 0.0f && std::isfinite(MoveSpeed) && std::isfinite(MoveOffset);
}

glm::vec3 RailMotion::CalcPosition(double time) const {
    // A rail of length 0 would divide by zero in the ping-pong; a speed of 0 gives s = 0.
    if (!Slides() || !std::isfinite(time))
        return glm::vec3(0.0f);
    const double speed = MoveSpeed;
    // The phase is scaled by the speed, so it acts as seconds added to the clock.
    const double s = speed * time + speed * static_cast<double>(MoveOffset);
    if (s == 0.0)
        return glm::vec3(0.0f);
    const double length = MoveLength;
    const double period = 2.0 * length;
    // Floor, unlike fmod, also brings a negative s into the period. With length 3 and s = 4, the
    // period is 6, r is 4 and the offset is 3 - |4 - 3| = 2, on the way back.
    double r = s - period * std::floor(s / period);
    r = std::clamp(r, std::min(0.0, period), std::max(0.0, period));
    const double offset = length - std::abs(r - length);
    return RailAxis() * static_cast<float>(offset);
}

} // namespace ProjectName::InGame
