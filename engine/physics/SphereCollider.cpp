/*
 * Derives a world-space sphere from the object's transform and the local centre and radius, and
 * hands that cached shape to the ray and sphere tests. A new radius marks the shape as changed.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Intersect.h"

namespace Engine {

void SphereCollider::SetRadius(float radius) {
    _radius = std::isfinite(radius) && radius > 0.0f ? radius : 0.0f;
    MarkShapeChanged();
}

const SphereShape& SphereCollider::WorldShape() {
    SyncWorldShape();
    return _world;
}

void SphereCollider::UpdateWorldShape(const Transform& transform) {
    // Absolute values keep a mirrored object's radius positive: radius 0.5 under scale (1, -3, 2)
    // becomes 1.5.
    glm::vec3 scale = glm::abs(transform.LossyScale());
    _world.Center = transform.TransformPoint(Center());
    _world.Radius = _radius * std::max(scale.x, std::max(scale.y, scale.z));
}

bool SphereCollider::RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    return Intersect::RaySphere(ray, maxDistance, _world, hit);
}

bool SphereCollider::SphereCastShape(const Ray& path, float radius, float maxDistance, ShapeHit& hit) const {
    return Intersect::SphereCastSphere(path, radius, maxDistance, _world, hit);
}

} // namespace Engine
