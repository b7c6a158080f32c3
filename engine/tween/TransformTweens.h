#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace Engine {
class Transform;
}

// Shortcuts for tweening a transform. Each tween watches the transform's object and dies with it, so it
// never writes to a freed transform; SetLink adds another object to die with.
namespace Engine::Tweens {

// World position.
Tween Move(Transform& transform, glm::vec3 end, float duration);
Tween MoveX(Transform& transform, float end, float duration);
Tween MoveY(Transform& transform, float end, float duration);
Tween MoveZ(Transform& transform, float end, float duration);
Tween LocalMove(Transform& transform, glm::vec3 end, float duration);
// Local scale.
Tween Scale(Transform& transform, glm::vec3 end, float duration);
Tween Scale(Transform& transform, float end, float duration);
Tween ScaleX(Transform& transform, float end, float duration);
// Local scale punched by `punch` and settling back (see Punch).
Tween PunchScale(Transform& transform, glm::vec3 punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
// World rotation to Euler angles (or turned by them in AddLocal mode), or to a rotation.
Tween Rotate(Transform& transform, glm::vec3 endDegrees, float duration,
             RotateMode mode = RotateMode::Shortest);
Tween Rotate(Transform& transform, glm::quat end, float duration);
// Local rotation, likewise.
Tween LocalRotate(Transform& transform, glm::vec3 endDegrees, float duration,
                  RotateMode mode = RotateMode::Shortest);

} // namespace Engine::Tweens
