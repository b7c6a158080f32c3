#pragma once

#include <glm/glm.hpp>

#include "engine/tween/Ease.h"

namespace ProjectName::Common {

// One tween's tuning as set in a scene: value, length, delay and easing.
struct TweenParam {
    float Val = 0.0f;
    float Dur = 1.0f;   // seconds
    float Delay = 0.0f; // seconds
    Engine::Ease Ease = Engine::Ease::Linear;
};

struct TweenVector3Param {
    glm::vec3 Val{0.0f};
    float Dur = 1.0f;
    float Delay = 0.0f;
    Engine::Ease Ease = Engine::Ease::Linear;
};

} // namespace ProjectName::Common
