/*
 * Recolours a mesh made of six-vertex quads by its position along one axis. ModifyMesh works on a
 * copy of the vertices, cuts the quads at each key time, tints every vertex and writes the list
 * back. Cut picks the quads a key falls inside, and Split shortens such a quad and appends the
 * remainder. Tinting comes last because the appended vertices are white until then.
 */
#include "app/ui/effect/GradientImage.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Shared::UI {

namespace {

constexpr size_t QuadVertices = 6;

// The far edge of a quad's six vertices (bl, tl, tr, tr, br, bl): the right edge on x, the top edge on y.
constexpr std::array<size_t, 3> FarEdgeX{2, 3, 4};
constexpr std::array<size_t, 3> FarEdgeY{1, 2, 3};

} // namespace

void GradientImage::ModifyMesh(Engine::UiMesh& mesh) {
    _vertexList = mesh.Vertices;
    _axisIndex = static_cast<int>(_axis);
    _minMax = {std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const auto& v : _vertexList) {
        _minMax.x = std::min(_minMax.x, v.Position[_axisIndex]);
        _minMax.y = std::max(_minMax.y, v.Position[_axisIndex]);
    }
    if (_vertexList.empty())
        _minMax = glm::vec2(0.0f);

    // Each cut also sees the quads added by earlier cuts, so one quad can end up in several
    // strips. Without the cuts, a key between two vertices would be lost, as colours are only set
    // at vertices.
    for (const auto& key : _gradient.ColorKeys)
        Cut(key.Time);
    for (const auto& key : _gradient.AlphaKeys)
        Cut(key.Time);

    const float span = _minMax.y - _minMax.x;
    // Replaces any earlier tint. A mesh with no extent along the axis takes the gradient's value
    // at 0.
    for (auto& v : _vertexList)
        v.Tint = _gradient.Evaluate(span > 0.0f ? (v.Position[_axisIndex] - _minMax.x) / span : 0.0f);
    mesh.Vertices = _vertexList;
}

void GradientImage::Cut(float t) {
    const float span = _minMax.y - _minMax.x;
    const size_t count = _vertexList.size(); // blocks added by this cut are not cut again
    for (size_t i = 0; i + QuadVertices <= count; i += QuadVertices) {
        float lo = std::numeric_limits<float>::max(), hi = std::numeric_limits<float>::lowest();
        for (size_t k = i; k < i + QuadVertices; ++k) {
            lo = std::min(lo, _vertexList[k].Position[_axisIndex]);
            hi = std::max(hi, _vertexList[k].Position[_axisIndex]);
        }
        float a = span > 0.0f ? (lo - _minMax.x) / span : 0.0f;
        float b = span > 0.0f ? (hi - _minMax.x) / span : 0.0f;
        // Strict on both sides: a key on a quad's edge needs no cut, so keys at 0 and 1 add no
        // vertices. A quad covering 0 to 0.5 is split by a key at 0.3 but not by one at 0.5.
        if (a < t && t < b)
            Split(i, _minMax.x + std::clamp(t, 0.0f, 1.0f) * span);
    }
}

// Pulls the far edge of the block back to p in place, then appends a new block from p to the old
// far edge. The far vertices are saved first because the move overwrites them.
void GradientImage::Split(size_t first, float p) {
    const auto& far = _axisIndex == 0 ? FarEdgeX : FarEdgeY;
    auto at = [&](size_t pos) -> Engine::UiVertex& { return _vertexList[first + pos]; };
    std::array<Engine::UiVertex, QuadVertices> old{};
    for (size_t pos : far)
        old[pos] = at(pos);

    // The texture coordinate follows the position between the block's near and far vertices.
    size_t nearIdx = 0, farIdx = 0;
    for (size_t pos = 1; pos < QuadVertices; ++pos) {
        if (at(pos).Position[_axisIndex] < at(nearIdx).Position[_axisIndex])
            nearIdx = pos;
        if (at(pos).Position[_axisIndex] > at(farIdx).Position[_axisIndex])
            farIdx = pos;
    }
    const float lo = at(nearIdx).Position[_axisIndex], hi = at(farIdx).Position[_axisIndex];
    // A quad from 0 to 100 with texture coordinates 0 to 1, cut at p = 25, gets r = 0.25 and
    // coordinate 0.25.
    const float r = hi > lo ? (p - lo) / (hi - lo) : 0.0f;
    const float uvLo = at(nearIdx).Uv[_axisIndex], uvHi = at(farIdx).Uv[_axisIndex];
    const float uv = uvLo + r * (uvHi - uvLo);

    std::array<Engine::UiVertex, QuadVertices> moved{};
    for (size_t pos : far) {
        at(pos).Position[_axisIndex] = p;
        at(pos).Uv[_axisIndex] = uv;
        moved[pos] = at(pos);
    }
    auto plain = [](const Engine::UiVertex& v) {
        return Engine::UiVertex{v.Position, v.Uv, Engine::Colors::White};
    };
    // The moved vertices become the new block's near edge and the saved ones its far edge, in the
    // same corner order as the source quad. Later cuts depend on that order through the far-edge
    // tables.
    std::array<Engine::UiVertex, QuadVertices> block =
        _axisIndex == 0 ? std::array{moved[4], moved[2], old[2], old[2], old[4], moved[4]}
                        : std::array{moved[1], old[1], old[2], old[2], moved[2], moved[1]};
    for (const auto& v : block)
        _vertexList.push_back(plain(v));
}

} // namespace Shared::UI
