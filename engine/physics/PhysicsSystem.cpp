/*
 * Keeps the lists of enabled colliders and rigid bodies, answers casts against the first and steps
 * the second once a frame. A cast checks its query, then Collect runs a per-collider test over the
 * list and sorts what was hit. Each collider remembers its own index in the list, so Register and
 * Unregister must keep that index and the list in agreement.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace Engine {

namespace {

// Marks a collider that is not in _colliders. As the largest size_t it also fails the bounds check
// in Unregister.
constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

// The range check must come first, since shifting a 32-bit value by a negative count or by 32 and
// more is undefined. Layer 3 passes a mask of 8, because 1u << 3 is 8.
bool LayerInMask(int layer, std::uint32_t mask) {
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

bool ValidDistance(float maxDistance) {
    return maxDistance >= 0.0f;
} // false for NaN

} // namespace

GameObject& RaycastHit::Owner() const {
    return HitCollider->GetGameObject();
}

// Appends to `hits` and then sorts the whole vector, so callers clear it first. The one shapeHit
// is reused between colliders and read only after a test returned true.
template <typename Test>
void PhysicsSystem::Collect(std::uint32_t layerMask, Test&& test, std::vector<RaycastHit>& hits) {
    ShapeHit shapeHit;
    for (Collider* collider : _colliders) {
        if (collider->IsDestroying() || !LayerInMask(collider->GetGameObject().Layer(), layerMask))
            continue;
        if (!test(*collider, shapeHit))
            continue;
        hits.push_back(
            {collider, collider->InstanceId(), shapeHit.Point, shapeHit.Normal, shapeHit.Distance});
    }
    // Equal distances fall back to the instance id, which keeps the result independent of the
    // order of _colliders that Unregister shuffles.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.Distance != b.Distance ? a.Distance < b.Distance : a.ColliderId < b.ColliderId;
    });
}

std::size_t PhysicsSystem::RaycastAll(const RaycastQuery& query, std::vector<RaycastHit>& hits) {
    hits.clear();
    Ray ray{query.Origin, {}};
    if (!NormalizeCastDirection(query.Direction, ray.Direction) || !ValidDistance(query.MaxDistance))
        return 0;
    Collect(
        query.LayerMask, [&](Collider& c, ShapeHit& hit) { return c.Raycast(ray, query.MaxDistance, hit); },
        hits);
    return hits.size();
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const RaycastQuery& query) {
    RaycastAll(query, _scratch);
    // Returned as a copy, so the caller's hits survive the next cast while _scratch keeps its
    // storage.
    return _scratch;
}

std::size_t PhysicsSystem::SphereCastAll(const SphereCastQuery& query, std::vector<RaycastHit>& hits) {
    hits.clear();
    Ray path{query.Origin, {}};
    // Written as a negated >= so that a NaN radius is refused too.
    if (!NormalizeCastDirection(query.Direction, path.Direction) || !ValidDistance(query.MaxDistance) ||
        !(query.Radius >= 0.0f))
        return 0;
    Collect(
        query.LayerMask,
        [&](Collider& c, ShapeHit& hit) { return c.SphereCast(path, query.Radius, query.MaxDistance, hit); },
        hits);
    return hits.size();
}

std::vector<RaycastHit> PhysicsSystem::SphereCastAll(const SphereCastQuery& query) {
    SphereCastAll(query, _scratch);
    return _scratch;
}

void PhysicsSystem::Register(Collider& collider) {
    if (collider._slot != kNoSlot)
        return;
    collider._slot = _colliders.size();
    _colliders.push_back(&collider);
}

void PhysicsSystem::Unregister(Collider& collider) {
    std::size_t slot = collider._slot;
    // The pointer comparison makes sure the slot really belongs to this collider, so a second call
    // changes nothing.
    if (slot >= _colliders.size() || _colliders[slot] != &collider)
        return;
    // Order does not matter: casts sort their hits.
    _colliders[slot] = _colliders.back();
    // Removing slot 1 of 4 moves the collider from slot 3 into slot 1 and tells it so. When the
    // removed collider is itself the last, this writes its own slot, so kNoSlot has to be set
    // afterwards.
    _colliders[slot]->_slot = slot;
    _colliders.pop_back();
    collider._slot = kNoSlot;
}

void PhysicsSystem::Register(Rigidbody& body) {
    if (std::find(_bodies.begin(), _bodies.end(), &body) == _bodies.end())
        _bodies.push_back(&body);
}

void PhysicsSystem::Unregister(Rigidbody& body) {
    _bodies.erase(std::remove(_bodies.begin(), _bodies.end(), &body), _bodies.end());
}

void PhysicsSystem::EarlyUpdate() {
    float dt = Runtime::Current().GetTime().DeltaTime;
    // With no time passed no body steps, so forces added meanwhile stay summed until a step with a
    // positive dt.
    if (dt <= 0.0f)
        return;
    // Stepping a body touches only its own transform, so the list cannot change during the walk.
    for (Rigidbody* body : _bodies)
        if (!body->IsDestroying())
            body->Step(dt, _gravity);
}

} // namespace Engine
