#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/physics/PhysicsQuery.h"

namespace Engine {

class Collider;
class Rigidbody;

// The colliders and rigid bodies of the running engine (Runtime::GetSystem<PhysicsSystem>()). Casts return
// every hit, nearest first, ties in the order the colliders were created, so the same scene always gives the
// same answer. A cast skips disabled colliders, colliders on inactive objects and colliders whose destruction
// has been asked for; a ray does not report a collider it starts inside.
class PhysicsSystem : public System {
public:
    // Every hit of the ray, sorted; a direction shorter than 1e-5, a NaN or negative distance give none.
    std::vector<RaycastHit> RaycastAll(const RaycastQuery& query);
    // The same into `hits` (cleared first, its storage reused); returns the number of hits.
    std::size_t RaycastAll(const RaycastQuery& query, std::vector<RaycastHit>& hits);

    // Every collider the swept sphere touches, sorted; one that it starts overlapping or touching is at
    // distance 0 with the point at the sphere's centre. A bad direction, distance or radius gives none.
    std::vector<RaycastHit> SphereCastAll(const SphereCastQuery& query);
    std::size_t SphereCastAll(const SphereCastQuery& query, std::vector<RaycastHit>& hits);

    // The colliders taking part in casts now, in no particular order.
    const std::vector<Collider*>& Colliders() const { return _colliders; }

    const glm::vec3& Gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity) { _gravity = gravity; }

    // Rigid bodies move once a frame, before the components' Update, by the frame's scaled time.
    void EarlyUpdate() override;

    // Called by the components as they are enabled and disabled.
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);

private:
    template <typename Test>
    void Collect(std::uint32_t layerMask, Test&& test, std::vector<RaycastHit>& hits);

    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    std::vector<RaycastHit> _scratch; // reused by the casts that return a new vector
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
};

} // namespace Engine
