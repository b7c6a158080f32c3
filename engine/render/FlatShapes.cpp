/*
 * Builds small flat meshes at y = 0 by turning 2D points into vertices with an upward normal. Disc
 * is a Polygon over a computed ring, Arc and Rect are made of quads, and Frame joins Rects.
 * Winding is settled by a final orientation pass, so the builders need not care which way round
 * their points run.
 */
#include "engine/render/FlatShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

std::uint32_t AddPoint(Mesh& m, const glm::vec2& p) {
    m.Vertices.emplace_back(p.x, 0.0f, p.y);
    m.Normals.emplace_back(0.0f, 1.0f, 0.0f);
    return static_cast<std::uint32_t>(m.Vertices.size() - 1);
}

void AddQuad(Mesh& m, const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& d) {
    // The corners must follow the quad's edge in order, because a-c is the diagonal both triangles
    // share. Each quad adds four vertices of its own, even where it touches a neighbour.
    const auto ia = AddPoint(m, a), ib = AddPoint(m, b), ic = AddPoint(m, c), id = AddPoint(m, d);
    m.Triangles.insert(m.Triangles.end(), {ia, ib, ic, ia, ic, id});
}

} // namespace

Mesh FlatShapes::Polygon(const std::vector<glm::vec2>& outline) {
    Mesh m;
    m.Name = "Polygon";
    if (outline.size() < 3)
        return m;
    for (const auto& p : outline)
        AddPoint(m, p);
    // A fan from point 0: five points give 0-1-2, 0-2-3 and 0-3-4. This fills the outline
    // correctly only when it is convex.
    for (std::uint32_t i = 1; i + 1 < outline.size(); ++i)
        m.Triangles.insert(m.Triangles.end(), {0, i, i + 1});
    m.OrientTrianglesToNormals();
    return m;
}

Mesh FlatShapes::Disc(float radius, int segments) {
    segments = std::max(segments, 3);
    std::vector<glm::vec2> ring;
    for (int i = 0; i < segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        ring.emplace_back(radius * std::cos(a), radius * std::sin(a));
    }
    Mesh m = Polygon(ring);
    m.Name = "Disc";
    return m;
}

Mesh FlatShapes::Arc(float inner, float outer, float fromDegrees, float toDegrees, int segments) {
    Mesh m;
    m.Name = "Arc";
    segments = std::max(segments, 1);
    const float from = glm::radians(fromDegrees), to = glm::radians(toDegrees);
    auto at = [](float r, float a) { return glm::vec2(r * std::cos(a), r * std::sin(a)); };
    for (int i = 0; i < segments; ++i) {
        // Both angles come from the index instead of a running sum, so rounding does not build up
        // and neighbouring quads meet at the same angle.
        const float a0 = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(segments);
        AddQuad(m, at(inner, a0), at(outer, a0), at(outer, a1), at(inner, a1));
    }
    m.OrientTrianglesToNormals();
    return m;
}

Mesh FlatShapes::Rect(float width, float depth, const glm::vec2& centre) {
    Mesh m;
    m.Name = "Rect";
    const glm::vec2 h(width * 0.5f, depth * 0.5f);
    AddQuad(m, centre - h, centre + glm::vec2(h.x, -h.y), centre + h, centre + glm::vec2(-h.x, h.y));
    m.OrientTrianglesToNormals();
    return m;
}

Mesh FlatShapes::Frame(float width, float depth, float thickness) {
    Mesh m;
    m.Name = "Frame";
    const float w = width * 0.5f, d = depth * 0.5f;
    // Capping at half of each side keeps opposite strips from crossing. A 4 x 2 frame with
    // thickness 3 gets t = 1, and its two strips fill the rectangle.
    const float t = std::min({thickness, w, d});
    m.Append(Rect(width, t, {0.0f, d - t * 0.5f}));
    m.Append(Rect(width, t, {0.0f, -d + t * 0.5f}));
    // A frame as thick as half its depth has no sides left between top and bottom.
    if (depth - 2.0f * t > 1e-6f) {
        // The sides span only the gap between the strips, so no area is covered twice: depth 2
        // with t 0.25 leaves 1.5.
        m.Append(Rect(t, depth - 2.0f * t, {w - t * 0.5f, 0.0f}));
        m.Append(Rect(t, depth - 2.0f * t, {-w + t * 0.5f, 0.0f}));
    }
    return m;
}

} // namespace Engine
