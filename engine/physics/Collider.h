#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/Shapes.h"

namespace Engine {

class Transform;

// Base of the analytic colliders. An enabled collider on an active object takes part in the physics
// queries (it joins the physics system in OnEnable and leaves in OnDisable); its world shape is rebuilt from
// its object's transform (position, rotation, lossy scale) whenever that transform's pose version rises.
class Collider : public Component {
public:
    // The owning object's layer.
    int Layer() const;

    // The shape's centre in the object's frame.
    const glm::vec3& Center() const { return _center; }
    void SetCenter(const glm::vec3& center);

    // This collider against a ray with a unit direction, at its current world pose. Both ignore the enable
    // flag and the layer; the physics system checks those.
    bool Raycast(const Ray& ray, float maxDistance, ShapeHit& hit);
    bool SphereCast(const Ray& path, float radius, float maxDistance, ShapeHit& hit);

protected:
    void OnEnable() final;
    void OnDisable() final;

    // Rebuild the world shape from the object's transform (called only after the pose changed).
    virtual void UpdateWorldShape(const Transform& transform) = 0;
    virtual bool RaycastShape(const Ray& ray, float maxDistance, ShapeHit& hit) const = 0;
    virtual bool SphereCastShape(const Ray& path, float radius, float maxDistance, ShapeHit& hit) const = 0;

    // Brings the world shape up to date with the transform and the collider's own settings.
    void SyncWorldShape();
    // The collider's own settings changed: rebuild the world shape before the next test.
    void MarkShapeChanged() { _shapeValid = false; }

private:
    friend class PhysicsSystem;

    glm::vec3 _center{0.0f};
    bool _shapeValid = false;
    std::uint64_t _shapePoseVersion = 0; // the transform's PoseVersion the world shape was built at
    std::size_t _slot = static_cast<std::size_t>(-1); // index in the physics system's list while registered
};

} // namespace Engine
