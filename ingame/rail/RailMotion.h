#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ProjectName::InGame {

// A back-and-forth slide along a rail, shared by ropes and bombs. The offset depends only on the clock, so
// a flight can predict where the object will be when the ball gets there.
struct RailMotion {
    RailMotion(int moveDirection, int moveLength, float moveOffset, float moveSpeed);

    glm::quat RailRotation; // Euler(0, MoveDirection × 90 − 90, 0)
    int MoveDirection;      // 1 → +z, 2 → +x, 3 → −z, 0 → −x
    int MoveLength;         // cells; 0 = no rail
    float MoveOffset;       // phase, seconds
    float MoveSpeed;        // cells per second; 0 = still

    // RailRotation applied to +z.
    glm::vec3 RailAxis() const { return RailRotation * glm::vec3(0.0f, 0.0f, 1.0f); }
    // Whether the object slides at all: a rail of length 0 or a speed of 0 keeps it in its cell.
    bool Slides() const;
    // The offset from the cell at `time` seconds: a ping-pong between 0 and MoveLength along the axis.
    // Always finite; zero for a still rail.
    glm::vec3 CalcPosition(double time) const;
};

} // namespace ProjectName::InGame
