/*
 * Turns a time fraction into an eased fraction through pure functions that keep no state.
 * EvaluateEase clamps the time once and then picks one formula, so the helpers above it are given
 * fractions within 0..1. Most Out curves are the In curve turned half round, and InOut curves run
 * a squeezed In curve up to 0.5 and a squeezed Out curve after it.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

constexpr float Pi = 3.14159265358979f;
constexpr float BackOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

// Four parabolas of equal steepness, each shifted to its own lowest point and raised so that
// neighbours meet at 1. 7.5625 is 2.75 squared, so the first arc reaches 1 at t = 1/2.75; the
// second dips to 0.75 at 1.5/2.75 and is back at 1 at 2/2.75.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f)
        return 7.5625f * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InElastic(float t) {
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    // A quarter period, 0.075, puts the sine at -1 when the shifted t is 0, so the curve arrives
    // at 1. At the other end the formula gives about -0.0005, which the early return replaces with
    // 0.
    const float s = ElasticPeriod / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * (2.0f * Pi) / ElasticPeriod);
}

float OutElastic(float t) {
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    const float s = ElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * (2.0f * Pi) / ElasticPeriod) + 1.0f;
}

// In/out of a polynomial curve of the given power.
float InPow(float t, int power) {
    float r = t;
    for (int i = 1; i < power; ++i)
        r *= t;
    return r;
}
float OutPow(float t, int power) {
    return 1.0f - InPow(1.0f - t, power);
}
// Both halves meet at 0.5. For power 2, t = 0.25 gives 0.5 * 0.5 * 0.5 = 0.125 and t = 0.75 gives
// 1 - 0.125 = 0.875.
float InOutPow(float t, int power) {
    return t < 0.5f ? InPow(2.0f * t, power) * 0.5f : 1.0f - InPow(2.0f - 2.0f * t, power) * 0.5f;
}

} // namespace

float EvaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * Pi * 0.5f);
    case Ease::OutSine:
        return std::sin(t * Pi * 0.5f);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Pi * t) - 1.0f);
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f)
            return t;
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                        : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    case Ease::InBack:
        return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((BackOvershoot + 1.0f) * u + BackOvershoot) + 1.0f;
    }
    case Ease::InOutBack: {
        // Halving each leg also halves its overshoot; raising the factor to about 2.595 keeps the
        // dip near 0.1, the same as in InBack.
        const float s = BackOvershoot * 1.525f;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return 0.5f * (u * u * ((s + 1.0f) * u - s));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return t < 0.5f ? 0.5f * InElastic(2.0f * t) : 0.5f * OutElastic(2.0f * t - 1.0f) + 0.5f;
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                        : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
    }
    // Reached only by a value that matches no enumerator, which then acts as Linear.
    return t;
}

} // namespace Engine
