#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/WeakRef.h"

namespace ProjectName::InGame {

class RopeVM;
class BombVM;

// How a planned path ends.
enum class FlightEnd {
    FlyOff,     // leaves the board: bound to be solved
    BallStrike, // stops short of another ball, knocked back, returns to its cell
    BombStrike, // reaches a bomb: the stage is lost
    StepLimit,  // still bouncing after the planning limit: handled as a strike without the knock
};

// One straight piece of the path. A bounce segment ends at the rope's contact point in two moves: the
// approach to one ball radius short of it, then the last half radius in ContactTime.
struct FlightSegment {
    glm::vec3 From{0.0f};
    glm::vec3 To{0.0f};    // where the ball's centre is at the end of the segment
    float Duration = 0.0f; // seconds of the whole segment
    float Speed = 0.0f;
    // Bounce data (Rope set): the incoming direction, the rope's bounce index and the approach split.
    Engine::WeakRef<RopeVM> Rope;
    glm::vec3 Direction{0.0f};
    glm::vec3 NewDirection{0.0f};
    glm::vec3 ApproachPoint{0.0f}; // contact − direction × ball radius
    float ApproachTime = 0.0f;
    float ContactTime = 0.0f;
    int BoundIndex = 0; // bounces of this flight before this one
};

// A whole planned path: the segments in order and its end.
struct FlightPlan {
    std::vector<FlightSegment> Segments;
    FlightEnd End = FlightEnd::FlyOff;
    glm::vec3 PushDirection{0.0f}; // strike: −d for a ball, the bomb's normal for a bomb
    Engine::WeakRef<BombVM> Bomb;
    float Elapsed = 0.0f; // seconds from the tap to the end of the last segment
    int RayCasts = 0;     // the flight's own ray casts (measurements)
    int SphereTests = 0;  // the ropes' and bombs' sphere tests (measurements)

    int BounceCount() const {
        int n = 0;
        for (const auto& s : Segments)
            n += s.Rope ? 1 : 0;
        return n;
    }
};

} // namespace ProjectName::InGame
