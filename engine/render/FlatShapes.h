#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace Engine {

// Flat meshes lying in the xz plane and facing +y, for marks, badges and plates seen from above. Points are
// given as (x, z). They are a handful of triangles each, so a board can carry many of them.
struct FlatShapes {
    // A convex outline in any winding; fewer than three points give an empty mesh.
    static Mesh Polygon(const std::vector<glm::vec2>& outline);
    static Mesh Disc(float radius, int segments = 16);
    // A band between two radii from `fromDegrees` to `toDegrees` (0 is +x, 90 is +z); a full turn closes it.
    static Mesh Arc(float inner, float outer, float fromDegrees, float toDegrees, int segments = 16);
    // An axis-aligned rectangle centred on `centre`.
    static Mesh Rect(float width, float depth, const glm::vec2& centre = glm::vec2(0.0f));
    // The outline of a `width` x `depth` rectangle drawn `thickness` wide inside its edge.
    static Mesh Frame(float width, float depth, float thickness);
};

} // namespace Engine
