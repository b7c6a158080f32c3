/*
 * Bends text by moving glyph vertices after layout. WarpText has the text rebuild its straight
 * mesh, shifts and turns each visible glyph, then hands the vertices back. While enabled, a
 * listener repeats this on each text change.
 */
#include "app/ui/effect/WarpTextEffect.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Shared::UI {

WarpTextEffect::WarpTextEffect() {
    // Each key is time, value, in slope, out slope: an arch from 0 up to 1 halfway and back. With
    // a scaling of 50, a glyph at the middle rises by 50.
    vertexCurve.Keys = {{0.0f, 0.0f, 0.0f, 1.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f, 0.0f}};
}

void WarpTextEffect::Awake() {
    if (!text.Get())
        text = Engine::RefOf(GetComponent<Engine::Text>());
}

void WarpTextEffect::OnEnable() {
    if (auto* t = text.Get()) {
        // `text` is public and may be reassigned while enabled, so the one listened to is kept for
        // OnDisable to detach from.
        _listened = text;
        _listener = t->OnTextChanged.AddListener([this] {
            if (!isForceUpdatingMesh)
                WarpText();
        });
    }
    WarpText();
}

void WarpTextEffect::OnDisable() {
    if (auto* t = _listened.Get()) {
        // Detached before the rebuild, so a change event from it cannot bend the text again.
        t->OnTextChanged.RemoveListener(_listener);
        t->ForceMeshUpdate();
    }
    _listened.Reset();
}

void WarpTextEffect::WarpText() {
    auto* t = text.Get();
    if (!t)
        return;
    // Keeps the listener from calling back into WarpText if the rebuild raises OnTextChanged.
    isForceUpdatingMesh = true;
    vertexCurve.PreWrapMode = vertexCurve.PostWrapMode = AnimationCurve::WrapMode::Clamp;
    // Starting from straight glyphs keeps bends from adding up.
    t->ForceMeshUpdate();

    auto& info = t->EditTextInfo();
    if (!info.Characters.empty()) {
        const float minX = info.Bounds.X, maxX = info.Bounds.X + info.Bounds.Width;
        const float width = maxX - minX;
        for (auto& c : info.Characters) {
            if (!c.IsVisible)
                continue;
            const glm::vec2 mid{(c.Vertices[0].x + c.Vertices[2].x) / 2.0f, c.Baseline};
            const float x0 = width > 0.0f ? (mid.x - minX) / width : 0.0f;
            const float x1 = x0 + 0.0001f;
            const float y0 = vertexCurve.Evaluate(x0) * yCurveScaling;
            const float y1 = vertexCurve.Evaluate(x1) * yCurveScaling;
            // The slope comes from two close samples. With width 200, scaling 50 and a curve slope
            // of 1, the rise is 0.25 per unit, a turn of about 14 degrees.
            glm::vec2 tangent = glm::vec2(x1 * width + minX, y1) - glm::vec2(mid.x, y0);
            const float len = glm::length(tangent);
            tangent = len > 0.0f ? tangent / len : glm::vec2(1.0f, 0.0f);
            float angle = std::acos(std::clamp(tangent.x, -1.0f, 1.0f)) * 57.29578f;
            // acos loses the sign, so a falling curve takes the angle from the other side; a flat
            // one gives 360, no turn.
            if (!(tangent.y > 0.0f))
                angle = 360.0f - angle;
            glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, y0, 0.0f)) *
                          glm::rotate(glm::mat4(1.0f), glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f));
            for (auto& v : c.Vertices) {
                // Relative to mid, the glyph turns about its baseline centre first and is lifted
                // afterwards.
                glm::vec4 moved = m * glm::vec4(v - mid, 0.0f, 1.0f);
                v = glm::vec2(moved) + mid;
            }
        }
        t->UpdateVertexData();
    }
    // Cleared on every way out, or an empty text would stop all later bends.
    isForceUpdatingMesh = false;
}

} // namespace Shared::UI
