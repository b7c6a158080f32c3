/*
 * Builds tweens that drive a transform's position, scale or rotation. Each public function picks
 * an accessor, a small struct with Get and Set for one property, and Make gives it to a new tween
 * core, sets the game object as the core's target and hands the core to Adopt. The accessors hold
 * a plain pointer to the transform and do not own it, so it must outlive their use. Durations and
 * modes go on to the core unchanged.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Engine::Tweens {

namespace {

enum class Channel { Position, LocalPosition, LocalScale };

// Direct access to one transform property: no function objects on the per-frame path.
struct VectorAccess {
    Transform* Target;
    Channel Which;
    glm::vec3 Get() const {
        switch (Which) {
        case Channel::Position:
            return Target->Position();
        case Channel::LocalPosition:
            return Target->LocalPosition();
        case Channel::LocalScale:
            // Leaves the switch for the return below it, so every path returns a value, even for a
            // number outside the enum.
            break;
        }
        return Target->LocalScale();
    }
    void Set(const glm::vec3& v) const {
        switch (Which) {
        case Channel::Position:
            Target->SetPosition(v);
            return;
        case Channel::LocalPosition:
            Target->SetLocalPosition(v);
            return;
        case Channel::LocalScale:
            Target->SetLocalScale(v);
            return;
        }
    }
};

// Reads the whole vector afresh on every Set and replaces one component, so tweens on different
// axes of the same transform can run side by side. With (1, 2, 3), setting axis 1 to 5 writes (1,
// 5, 3).
struct AxisAccess {
    VectorAccess Vector;
    int Axis;
    float Get() const { return Vector.Get()[Axis]; }
    void Set(float v) const {
        glm::vec3 p = Vector.Get();
        p[Axis] = v;
        Vector.Set(p);
    }
};

// One flag decides the space for both Get and Set; if they differed, a start read in one space
// would be written back in the other.
struct RotationAccess {
    Transform* Target;
    bool Local;
    glm::quat Get() const { return Local ? Target->LocalRotation() : Target->Rotation(); }
    void Set(const glm::quat& q) const {
        if (Local)
            Target->SetLocalRotation(q);
        else
            Target->SetRotation(q);
    }
};

// Core has to be named by the caller, since it cannot be deduced; the remaining arguments go to
// its constructor. The target is set before Adopt because the move leaves core empty.
template <typename Core, typename... Args> Tween Make(Transform& transform, Args&&... args) {
    auto core = std::make_shared<Core>(std::forward<Args>(args)...);
    core->SetTarget(&transform.GetGameObject());
    return Adopt(std::move(core));
}

Tween MoveVector(Transform& t, Channel which, glm::vec3 end, float duration) {
    return Make<Detail::ValueTween<glm::vec3, VectorAccess>>(t, VectorAccess{&t, which}, end, duration);
}

Tween MoveAxis(Transform& t, Channel which, int axis, float end, float duration) {
    return Make<Detail::ValueTween<float, AxisAccess>>(t, AxisAccess{{&t, which}, axis}, end, duration);
}

} // namespace

Tween Move(Transform& transform, glm::vec3 end, float duration) {
    return MoveVector(transform, Channel::Position, end, duration);
}
Tween MoveX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, Channel::Position, 0, end, duration);
}
Tween MoveY(Transform& transform, float end, float duration) {
    return MoveAxis(transform, Channel::Position, 1, end, duration);
}
Tween MoveZ(Transform& transform, float end, float duration) {
    return MoveAxis(transform, Channel::Position, 2, end, duration);
}
Tween LocalMove(Transform& transform, glm::vec3 end, float duration) {
    return MoveVector(transform, Channel::LocalPosition, end, duration);
}
Tween Scale(Transform& transform, glm::vec3 end, float duration) {
    return MoveVector(transform, Channel::LocalScale, end, duration);
}
Tween Scale(Transform& transform, float end, float duration) {
    // Spreads one number over the three axes, 2 becoming (2, 2, 2), so the end scale is uniform.
    return MoveVector(transform, Channel::LocalScale, glm::vec3(end), duration);
}
Tween ScaleX(Transform& transform, float end, float duration) {
    return MoveAxis(transform, Channel::LocalScale, 0, end, duration);
}

Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato, float elasticity) {
    return Make<Detail::PunchTween<VectorAccess>>(transform, VectorAccess{&transform, Channel::LocalScale},
                                                  punch, duration, vibrato, elasticity);
}

Tween Rotate(Transform& transform, glm::vec3 endDegrees, float duration, RotateMode mode) {
    // The false selects the world rotation; the angles are passed on in degrees, with no
    // conversion here.
    return Make<Detail::RotationTween<RotationAccess>>(transform, RotationAccess{&transform, false},
                                                       endDegrees, duration, mode);
}
Tween Rotate(Transform& transform, glm::quat end, float duration) {
    return Make<Detail::RotationTween<RotationAccess>>(transform, RotationAccess{&transform, false}, end,
                                                       duration);
}
Tween LocalRotate(Transform& transform, glm::vec3 endDegrees, float duration, RotateMode mode) {
    return Make<Detail::RotationTween<RotationAccess>>(transform, RotationAccess{&transform, true},
                                                       endDegrees, duration, mode);
}

} // namespace Engine::Tweens
