#pragma once

#include <cstdint>

namespace Engine {

// The standard easing curves. Each maps a normalised time 0..1 to an eased progress that starts at 0 and
// ends at 1 (Back and Elastic overshoot on the way).
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress of `ease` at t (t is clamped to 0..1).
float EvaluateEase(Ease ease, float t);

} // namespace Engine
