#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"
#include "engine/tween/ValueTween.h"

namespace Engine::Tweens {

// The value types a getter/setter tween can drive (colours are glm::vec4 RGBA 0..1).
template <typename T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4>;

// A tween of whatever the getter reads and the setter writes, from the value at its start to `end`. The
// getter and setter are kept for the tween's life: link the tween (SetLink) to the object they touch.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T end, float duration);

// A rotation read and written through getter and setter, to the Euler angles `endDegrees` (or turned by them,
// in AddLocal mode).
Tween ToRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                 glm::vec3 endDegrees, float duration, RotateMode mode = RotateMode::Shortest);
Tween ToRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat end,
                 float duration);

// Punches the vector by `punch` and lets it settle back: `vibrato` swings, the way back reaching
// `elasticity` (0..1) of the punch beyond the start.
Tween Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 punch,
            float duration, int vibrato = 10, float elasticity = 1.0f);

// A number running from `from` to `to`, handed to onValue each frame.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue);

// Calls fn after `seconds` of tween time.
Tween DelayedCall(float seconds, std::function<void()> fn);

// An empty sequence to build on.
Sequence MakeSequence();

// Registers a tween made by an extension (the UI's own shortcuts) with the manager's defaults.
Tween Adopt(std::shared_ptr<Detail::TweenCore> core);

} // namespace Engine::Tweens
