#pragma once

#include <vector>

#include "engine/physics/PhysicsQuery.h"
#include "ingame/flight/FlightPlan.h"

namespace Engine {
class GameObject;
}

namespace ProjectName::InGame {

class PieceModel;

// Plans a tapped ball's whole path in one go: ray casts along its direction, bounces off ropes, ends at a
// fly-off, a ball, a bomb or the step limit. Planning changes what later plans see, exactly as the game
// needs: the ball model's Position, Rotation and BoundCount, the ropes' planning counters (MoveQueCount,
// RawCutCount), and at its end the messages of the moment of the tap (DisableInput for a strike,
// CheckForFailure and the "Ignore Raycast" layer for a fly-off). Nothing is animated here.
class FlightPlanner {
public:
    static constexpr float RayLength = 100.0f;
    static constexpr float FlyOffDistance = 100.0f;
    static constexpr int MaxSteps = 100;

    // `ball` is the ball's object (excluded from its own casts), `radius` its contact radius, `clock` the
    // frame clock the rail positions are predicted from. The model's Position and Rotation must hold the
    // start point and unit direction.
    static FlightPlan Plan(Engine::GameObject& ball, PieceModel& model, float radius, double clock);

private:
    static void Cast(const glm::vec3& origin, const glm::vec3& direction,
                     const std::vector<Engine::GameObject*>& excluded, std::vector<Engine::RaycastHit>& hits);
};

} // namespace ProjectName::InGame
