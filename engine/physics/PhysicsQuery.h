#pragma once

#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "engine/core/Layers.h"

namespace Engine {

class Collider;
class GameObject;

// A ray cast: every collider on a layer in LayerMask that the ray enters within MaxDistance.
struct RaycastQuery {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f}; // any length from 1e-5 up; shorter casts nothing
    float MaxDistance = std::numeric_limits<float>::infinity();
    std::uint32_t LayerMask = Layers::AllButIgnoreRaycast;
};

// A sphere swept from Origin along Direction: every collider it touches within MaxDistance.
struct SphereCastQuery {
    glm::vec3 Origin{0.0f};
    float Radius = 0.5f;
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
    float MaxDistance = std::numeric_limits<float>::infinity();
    std::uint32_t LayerMask = Layers::AllButIgnoreRaycast;
};

// One collider met by a cast. HitCollider stays valid until the end of the frame (colliders are freed there);
// keep ColliderId or a weak handle (RefOf) beyond it.
struct RaycastHit {
    Collider* HitCollider = nullptr;
    std::uint64_t ColliderId = 0; // the collider's instance id
    glm::vec3 Point{0.0f};  // on the collider's surface; a sphere cast that starts overlapping: its centre
    glm::vec3 Normal{0.0f}; // the surface normal there; overlap at start: against the cast
    float Distance = 0.0f;

    GameObject& Owner() const;
};

} // namespace Engine
