#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A sphere around `Center` (in the object's frame); its world radius is Radius times the largest axis of the
// object's lossy scale.
class SphereCollider : public Collider {
public:
    float Radius() const { return _radius; }
    // Negative or non-finite radii read as 0.
    void SetRadius(float radius);

    // The world shape as of now (the raw tests take it).
    const SphereShape& WorldShape();

protected:
    void UpdateWorldShape(const Transform& transform) override;
    bool RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const override;
    bool SphereCastShape(const Ray& path, float radius, float maxDistance, ShapeHit& hit) const override;

private:
    float _radius = 0.5f;
    SphereShape _world;
};

} // namespace Engine
