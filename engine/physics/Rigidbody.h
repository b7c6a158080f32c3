#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

// How AddForce and AddTorque read their vector.
enum class ForceMode {
    Force,  // a force (or torque) acting over the next step: changes velocity by value ÷ mass × step time
    Impulse // a kick: changes velocity at once by value ÷ mass (torque: angular velocity by value)
};

// A ballistic body: its object's transform follows velocity, gravity and the forces added, with no collision
// response. Inertia is the unit tensor, so a torque impulse adds to the angular velocity as it is. A
// kinematic body does not move by itself and ignores forces; making a body kinematic stops it.
class Rigidbody : public Component {
public:
    bool IsKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity) { _useGravity = useGravity; }
    float Mass() const { return _mass; }
    // A mass that is not a positive finite number is refused (logged, the old mass kept).
    void SetMass(float mass);

    // World-space velocity in units per second.
    const glm::vec3& Velocity() const { return _velocity; }
    void SetVelocity(const glm::vec3& velocity);
    // World-space angular velocity in radians per second about its direction.
    const glm::vec3& AngularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(const glm::vec3& angularVelocity);

    // Non-finite vectors are ignored (logged), as is everything while kinematic.
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    // One integration step of `dt` seconds (the physics system calls it every frame): constant acceleration
    // over the step, integrated exactly (position gains v·dt + a·dt²/2), forces cleared afterwards.
    void Step(float dt, const glm::vec3& gravity);

protected:
    void OnEnable() final;
    void OnDisable() final;

private:
    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
    glm::vec3 _velocity{0.0f};
    glm::vec3 _angularVelocity{0.0f};
    glm::vec3 _force{0.0f};  // summed until the next step
    glm::vec3 _torque{0.0f}; // summed until the next step
};

} // namespace Engine
