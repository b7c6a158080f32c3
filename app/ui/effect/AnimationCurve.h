#pragma once

#include <vector>

namespace Shared::UI {

// A curve of keys with in and out slopes, evaluated as cubic Hermite segments; outside its keys it holds
// the end values (clamp) or repeats (loop).
struct AnimationCurve {
    struct Key {
        float Time = 0.0f;
        float Value = 0.0f;
        float InTangent = 0.0f;
        float OutTangent = 0.0f;
    };
    enum class WrapMode { Clamp, Loop };

    std::vector<Key> Keys;
    WrapMode PreWrapMode = WrapMode::Clamp;
    WrapMode PostWrapMode = WrapMode::Clamp;

    float Evaluate(float t) const;
};

} // namespace Shared::UI
