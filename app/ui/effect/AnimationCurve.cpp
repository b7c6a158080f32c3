/*
 * Wraps t into the key span where looping is set, holds the end values outside it, then blends the
 * segment that contains t. Keys must be in ascending Time, since the search stops at the first key
 * not before t.
 */
#include "app/ui/effect/AnimationCurve.h"

#include <cmath>

namespace Shared::UI {

float AnimationCurve::Evaluate(float t) const {
    if (Keys.empty())
        return 0.0f;
    const Key& first = Keys.front();
    const Key& last = Keys.back();
    const float length = last.Time - first.Time;
    if (length > 0.0f) {
        // The second fmod makes a negative remainder positive: with keys from 0 to 1, t = -0.25
        // becomes 0.75.
        if (t < first.Time && PreWrapMode == WrapMode::Loop)
            t = first.Time + std::fmod(std::fmod(t - first.Time, length) + length, length);
        else if (t > last.Time && PostWrapMode == WrapMode::Loop)
            t = first.Time + std::fmod(t - first.Time, length);
    }
    if (t <= first.Time)
        return first.Value;
    if (t >= last.Time)
        return last.Value;
    for (size_t i = 1; i < Keys.size(); ++i) {
        const Key& a = Keys[i - 1];
        const Key& b = Keys[i];
        if (t > b.Time)
            continue;
        const float dt = b.Time - a.Time;
        if (dt <= 0.0f)
            return b.Value;
        const float s = (t - a.Time) / dt, s2 = s * s, s3 = s2 * s;
        // Tangents are slopes per unit of time, hence the factor dt.
        return (2 * s3 - 3 * s2 + 1) * a.Value + (s3 - 2 * s2 + s) * dt * a.OutTangent +
               (-2 * s3 + 3 * s2) * b.Value + (s3 - s2) * dt * b.InTangent;
    }
    return last.Value;
}

} // namespace Shared::UI
