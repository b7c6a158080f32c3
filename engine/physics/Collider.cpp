/*
 * Keeps a collider registered with physics while enabled and its cached world shape current. The
 * public casts sync the shape first and then call the subclass's const test, which reads only the
 * cache.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

int Collider::Layer() const {
    return GetGameObject().Layer();
}

void Collider::SetCenter(const glm::vec3& center) {
    _center = center;
    MarkShapeChanged();
}

bool Collider::Raycast(const Ray& ray, float maxDistance, ShapeHit& hit) {
    SyncWorldShape();
    return RaycastShape(ray, maxDistance, hit);
}

bool Collider::SphereCast(const Ray& path, float radius, float maxDistance, ShapeHit& hit) {
    SyncWorldShape();
    return SphereCastShape(path, radius, maxDistance, hit);
}

void Collider::OnEnable() {
    Runtime::Current().GetSystem<PhysicsSystem>().Register(*this);
}

void Collider::OnDisable() {
    // FindSystem: a collider going away at teardown must not bring the system back.
    if (auto* physics = Runtime::Current().FindSystem<PhysicsSystem>())
        physics->Unregister(*this);
}

void Collider::SyncWorldShape() {
    const Transform& transform = GetGameObject().GetTransform();
    // Both checks are needed: a new centre or size leaves the pose version alone and only clears
    // the flag, while a moved object raises the version without touching the flag.
    if (_shapeValid && _shapePoseVersion == transform.PoseVersion())
        return;
    UpdateWorldShape(transform);
    _shapeValid = true;
    _shapePoseVersion = transform.PoseVersion();
}

} // namespace Engine
