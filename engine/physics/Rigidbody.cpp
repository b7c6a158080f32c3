/*
 * Integrates one body's motion. Forces and torques gather in _force and _torque between steps,
 * impulses change the velocities at once, and Step turns it all into a new position and rotation
 * and empties the sums. Setters and adders refuse non-finite input, because one NaN would spread
 * through every later step.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine {

namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool Usable(const glm::vec3& v, const char* what) {
    if (Finite(v))
        return true;
    Log::Warning(std::string("Rigidbody: ignored a non-finite ") + what);
    return false;
}

} // namespace

void Rigidbody::SetIsKinematic(bool kinematic) {
    _isKinematic = kinematic;
    if (kinematic) {
        // The pending sums are cleared as well, so old pushes do not return when the body stops
        // being kinematic.
        _velocity = _angularVelocity = _force = _torque = glm::vec3(0.0f);
    }
}

void Rigidbody::SetMass(float mass) {
    // The negated comparison catches NaN. _mass therefore stays a valid divisor for AddForce and
    // Step.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody: a mass must be a positive number; kept " + std::to_string(_mass));
        return;
    }
    _mass = mass;
}

void Rigidbody::SetVelocity(const glm::vec3& velocity) {
    if (Usable(velocity, "velocity"))
        _velocity = velocity;
}

void Rigidbody::SetAngularVelocity(const glm::vec3& angularVelocity) {
    if (Usable(angularVelocity, "angular velocity"))
        _angularVelocity = angularVelocity;
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    if (_isKinematic || !Usable(force, "force"))
        return;
    // With mass 2, an impulse of 6 adds 3 to the velocity now, while a force of 6 adds 1.5 over a
    // step of 0.5 s.
    if (mode == ForceMode::Impulse)
        _velocity += force / _mass;
    else
        _force += force;
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
    if (_isKinematic || !Usable(torque, "torque"))
        return;
    if (mode == ForceMode::Impulse)
        _angularVelocity += torque;
    else
        _torque += torque;
}

void Rigidbody::Step(float dt, const glm::vec3& gravity) {
    if (_isKinematic)
        return;
    glm::vec3 acceleration = _force / _mass + (_useGravity ? gravity : glm::vec3(0.0f));
    Transform& transform = GetTransform();
    // Has to use the velocity from before the step, so it precedes the velocity update. From rest
    // under -9.81 and a dt of 0.1, y changes by -0.04905 and the velocity becomes -0.981.
    transform.SetPosition(transform.Position() + _velocity * dt + acceleration * (0.5f * dt * dt));
    _velocity += acceleration * dt;

    // Constant angular acceleration about a fixed axis turns by the mean angular velocity.
    glm::vec3 before = _angularVelocity;
    _angularVelocity += _torque * dt;
    // Going from 0 to 2 rad/s in 0.5 s turns the body by 0.5 rad.
    glm::vec3 turn = (before + _angularVelocity) * (0.5f * dt);
    float angle = glm::length(turn);
    // The threshold avoids dividing by a zero length. Multiplying from the left turns about a
    // world axis, and normalizing stops rounding errors from building up in the quaternion.
    if (angle > 1e-9f)
        transform.SetRotation(glm::normalize(glm::angleAxis(angle, turn / angle) * transform.Rotation()));
    _force = _torque = glm::vec3(0.0f);
}

void Rigidbody::OnEnable() {
    Runtime::Current().GetSystem<PhysicsSystem>().Register(*this);
}

void Rigidbody::OnDisable() {
    if (auto* physics = Runtime::Current().FindSystem<PhysicsSystem>())
        physics->Unregister(*this);
}

} // namespace Engine
