/*
 * Records where an object has been and draws the path as a ribbon turned to the camera. LateUpdate
 * drops old points and adds new ones at the back, so the list runs from oldest to newest.
 * EmitGeometry relies on that order and only reads the list.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/FrameGeometry.h"

namespace Engine {

void TrailRenderer::DropExpired(double now) {
    // Points are in time order, so everything before the first live one has expired. With Time 0.3
    // at now 1.0, a point from 0.6 goes and one from 0.8 stays.
    auto keep =
        std::find_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.Time < Time; });
    _points.erase(_points.begin(), keep);
}

void TrailRenderer::LateUpdate() {
    // Qualified because the member Time hides the engine's class of that name.
    const double now = Engine::Time::Now();
    DropExpired(now);
    // Expiry has already run, so a trail that stopped emitting still shrinks away.
    if (!Emitting)
        return;
    glm::vec3 pos = GetTransform().Position();
    // Measured from the last recorded point, so slow movement adds up: at 0.02 a frame and a
    // minimum of 0.05, the third frame records.
    if (_points.empty() || glm::length(pos - _points.back().Position) >= MinVertexDistance)
        _points.push_back({pos, now});
}

void TrailRenderer::EmitGeometry(FrameGeometry& frame) {
    // A Time of zero or less would break the division in sample.
    if (_points.empty() || Time <= 0.0f)
        return;
    const double now = Engine::Time::Now();
    const Color tint = DrawMaterial().MainColor();
    const glm::vec3 facing = frame.View().Forward;
    auto sample = [&](size_t i, glm::vec3& pos, float& halfWidth, Color& color) {
        // The head follows the object while emitting; older points age toward the tail's look.
        double t = i < _points.size() ? (now - _points[i].Time) / Time : 0.0;
        float k = static_cast<float>(std::clamp(t, 0.0, 1.0));
        pos = i < _points.size() ? _points[i].Position : GetTransform().Position();
        halfWidth = 0.5f * (StartWidth + (EndWidth - StartWidth) * k);
        color = (StartColor + (EndColor - StartColor) * k) * tint;
    };
    const size_t count = _points.size() + (Emitting ? 1 : 0);
    glm::vec3 pa, pb;
    float wa, wb;
    Color ca, cb;
    // Newest first, so segment i runs from the younger point to the older one.
    auto index = [&](size_t k) {
        // Index _points.size() stands for the live head. With three points this gives 3, 2, 1, 0
        // while emitting and 2, 1, 0 otherwise.
        return Emitting ? (k == 0 ? _points.size() : _points.size() - k) : _points.size() - 1 - k;
    };
    for (size_t k = 0; k + 1 < count; ++k) {
        sample(index(k), pa, wa, ca);
        sample(index(k + 1), pb, wb, cb);
        glm::vec3 along = pb - pa;
        glm::vec3 side = glm::cross(along, facing);
        float len = glm::length(side);
        // The cross product vanishes when the segment has no length or runs along the view
        // direction; normalising it would divide by zero.
        if (len < 1e-6f)
            continue;
        side /= len;
        frame.AddTriangle(pa + side * wa, pb + side * wb, pb - side * wb, ca, cb, cb);
        frame.AddTriangle(pa + side * wa, pb - side * wb, pa - side * wa, ca, cb, ca);
    }
}

} // namespace Engine
