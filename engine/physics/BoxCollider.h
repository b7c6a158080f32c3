#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A box of `Size` around `Center` (in the object's frame), turned and scaled with the object. A size of 0 on
// an axis makes a flat box, which casts still hit.
class BoxCollider : public Collider {
public:
    const glm::vec3& Size() const { return _size; }
    // Negative components read as their magnitude, non-finite ones as 0.
    void SetSize(const glm::vec3& size);

    // The world shape as of now (the raw tests take it).
    const BoxShape& WorldShape();

protected:
    void UpdateWorldShape(const Transform& transform) override;
    bool RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const override;
    bool SphereCastShape(const Ray& path, float radius, float maxDistance, ShapeHit& hit) const override;

private:
    glm::vec3 _size{1.0f};
    BoxShape _world;
};

} // namespace Engine
