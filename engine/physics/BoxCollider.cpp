/*
 * Supplies the box-specific part of a collider: it turns size, centre and transform into a cached
 * world box and hands ray and sphere casts to the intersection routines.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/physics/Intersect.h"

namespace Engine {

void BoxCollider::SetSize(const glm::vec3& size) {
    // A size of (-2, NaN, 3) is stored as (2, 0, 3).
    for (int i = 0; i < 3; ++i)
        _size[i] = std::isfinite(size[i]) ? std::abs(size[i]) : 0.0f;
    MarkShapeChanged();
}

const BoxShape& BoxCollider::WorldShape() {
    SyncWorldShape();
    return _world;
}

void BoxCollider::UpdateWorldShape(const Transform& transform) {
    // Make takes magnitudes and halves them, so size 2 under scale -3 gives a half extent of 3.
    _world = BoxShape::Make(transform.TransformPoint(Center()), transform.Rotation(),
                            _size * transform.LossyScale());
}

bool BoxCollider::RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const {
    return Intersect::RayBox(ray, maxDistance, _world, hit);
}

bool BoxCollider::SphereCastShape(const Ray& path, float radius, float maxDistance, ShapeHit& hit) const {
    return Intersect::SphereCastBox(path, radius, maxDistance, _world, hit);
}

} // namespace Engine
