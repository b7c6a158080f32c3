/*
 * Builds tweens and sequences, registers each with the TweenManager and returns a handle that
 * refers to it only weakly. The getter/setter factories wrap both functions in a FunctionAccess,
 * put that in the matching core type and pass it to Adopt, which does the registering.
 * MakeSequence repeats Adopt's steps itself because it returns a Sequence rather than a Tween.
 * PunchCurve is the shape a PunchTween samples each time it applies its value.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace Engine {

// With vibrato 2 and elasticity 1 there are 3 segments: t = 1/3 gives +1, t = 2/3 gives -0.5 and t
// = 1 gives 0.
float Detail::PunchCurve(float t, int vibrato, float elasticity) {
    // Peaks at equal spacing, alternately +1 and -elasticity, shrinking linearly; smooth between them.
    const int peaks = std::max(1, vibrato);
    // One more segment than peaks, since the curve also has to leave zero and return to it.
    const float segments = static_cast<float>(peaks + 1);
    const float x = std::clamp(t, 0.0f, 1.0f) * segments;
    // At t = 1, x equals the segment count; the cap keeps the last segment with u = 1, which lands
    // exactly on the closing zero.
    const int segment = std::min(static_cast<int>(x), peaks);
    auto peak = [&](int i) -> float {
        if (i <= 0 || i > peaks)
            return 0.0f;
        // Four peaks get the sizes 1, 0.75, 0.5 and 0.25.
        const float size = 1.0f - static_cast<float>(i - 1) / static_cast<float>(peaks);
        return (i % 2 == 1 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f)) * size;
    };
    const float a = peak(segment);
    const float b = peak(segment + 1);
    const float u = x - static_cast<float>(segment);
    // Smoothstep has zero slope at both ends, so neighbouring segments meet at a peak without a
    // kink.
    const float s = u * u * (3.0f - 2.0f * u);
    return a + (b - a) * s;
}

namespace Tweens {

Tween Adopt(std::shared_ptr<Detail::TweenCore> core) {
    // Taken before the move below, which leaves `core` empty.
    Tween handle{std::weak_ptr<Detail::TweenCore>(core)};
    Runtime::Current().GetSystem<TweenManager>().Add(std::move(core));
    return handle;
}

template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         T end, float duration) {
    using Access = Detail::FunctionAccess<T>;
    return Adopt(std::make_shared<Detail::ValueTween<T, Access>>(Access{std::move(getter), std::move(setter)},
                                                                 end, duration));
}

// The template body lives in this source file, so each type TweenValue accepts needs its
// instantiation here; a type added to the concept alone would fail to link.
template Tween To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween To<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2, float);
template Tween To<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3, float);
template Tween To<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4, float);

Tween ToRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                 glm::vec3 endDegrees, float duration, RotateMode mode) {
    using Access = Detail::FunctionAccess<glm::quat>;
    return Adopt(std::make_shared<Detail::RotationTween<Access>>(Access{std::move(getter), std::move(setter)},
                                                                 endDegrees, duration, mode));
}

Tween ToRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, glm::quat end,
                 float duration) {
    using Access = Detail::FunctionAccess<glm::quat>;
    return Adopt(std::make_shared<Detail::RotationTween<Access>>(Access{std::move(getter), std::move(setter)},
                                                                 end, duration));
}

Tween Punch(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 punch,
            float duration, int vibrato, float elasticity) {
    using Access = Detail::FunctionAccess<glm::vec3>;
    return Adopt(std::make_shared<Detail::PunchTween<Access>>(Access{std::move(getter), std::move(setter)},
                                                              punch, duration, vibrato, elasticity));
}

Tween Value(float from, float to, float duration, std::function<void(float)> onValue) {
    // The start is read through the getter at Startup, so a constant getter pins it to `from`.
    return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

Tween DelayedCall(float seconds, std::function<void()> fn) {
    // A plain core with no value to write: only its duration and completion callback matter.
    auto core = std::make_shared<Detail::TweenCore>(false, seconds);
    core->GetCallbacks().OnComplete = std::move(fn);
    return Adopt(std::move(core));
}

Sequence MakeSequence() {
    auto core = std::make_shared<Detail::SequenceCore>();
    Sequence handle{std::weak_ptr<Detail::TweenCore>(core)};
    Runtime::Current().GetSystem<TweenManager>().Add(std::move(core));
    return handle;
}

} // namespace Tweens
} // namespace Engine
