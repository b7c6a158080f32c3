/*
 * Evaluates colour and alpha separately through one shared template, because the two key lists
 * have their own times and lengths.
 */
#include "app/ui/effect/Gradient.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace Shared::UI {

namespace {

// The keys' value at t: the nearest key outside their span, linear between two keys inside it.
template <typename Key, typename Get> auto Blend(const std::vector<Key>& keys, float t, Get get) {
    using Value = decltype(get(keys.front()));
    // No keys means 1 in every component: white for colour, opaque for alpha.
    if (keys.empty())
        return Value(1.0f);
    std::vector<const Key*> sorted;
    for (const auto& k : keys)
        sorted.push_back(&k);
    // Sorts pointers, so the caller's list keeps its order; keys with equal times stay in list
    // order.
    std::stable_sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->Time < b->Time; });
    if (t <= sorted.front()->Time)
        return get(*sorted.front());
    for (size_t i = 1; i < sorted.size(); ++i)
        if (t <= sorted[i]->Time) {
            const Key& a = *sorted[i - 1];
            const Key& b = *sorted[i];
            float span = b.Time - a.Time;
            // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.25.
            float f = span > 0.0f ? (t - a.Time) / span : 1.0f;
            return Value(get(a) + (get(b) - get(a)) * f);
        }
    return get(*sorted.back());
}

} // namespace

Engine::Color Gradient::Evaluate(float t) const {
    // The vec3 conversion drops a colour key's own alpha; only AlphaKeys decide opacity.
    glm::vec3 rgb = Blend(ColorKeys, t, [](const ColorKey& k) { return glm::vec3(k.Color); });
    float a = Blend(AlphaKeys, t, [](const AlphaKey& k) { return k.Alpha; });
    return {rgb, a};
}

} // namespace Shared::UI
