/*
 * Builds primitive meshes by sweeping rings of vertices and stitching neighbouring rings into
 * triangles. Lathe turns a profile around the y axis for spheres, cylinders and capsules, while
 * Tube carries a ring along a path. Flat ends are separate disks with their own vertices, so their
 * normals do not blend with the sides. Builders emit corners in a convenient order and let
 * OrientTrianglesToNormals fix the winding, so normals must be right before that call. The
 * Detailed variants then attach coarser meshes.
 */
#include "engine/render/MeshShapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

// Quads between consecutive rings of `ringSize` vertices, starting at vertex `first`.
void StitchRings(Mesh& m, std::uint32_t first, int rings, int ringSize) {
    // Each ring repeats its first position at the end, so ringSize - 1 quads close the loop
    // without wrapping an index.
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s + 1 < ringSize; ++s) {
            std::uint32_t a = first + static_cast<std::uint32_t>(r * ringSize + s);
            std::uint32_t b = a + static_cast<std::uint32_t>(ringSize);
            // Where a ring shrinks to a point, as at a sphere's poles, one triangle of each quad
            // has no area and is left out. A sphere of 16 slices and 12 stacks has 192 quads and
            // loses 16 triangles at each pole, leaving 352.
            const bool degenerateA = glm::length(m.Vertices[a] - m.Vertices[a + 1]) < 1e-7f;
            const bool degenerateB = glm::length(m.Vertices[b] - m.Vertices[b + 1]) < 1e-7f;
            if (!degenerateA)
                m.Triangles.insert(m.Triangles.end(), {a, b, a + 1});
            if (!degenerateB)
                m.Triangles.insert(m.Triangles.end(), {a + 1, b, b + 1});
        }
}

// A flat disk of `slices` around `centre` facing `normal`, built from the ring positions given.
void AddDisk(Mesh& m, const glm::vec3& centre, const glm::vec3& normal, const std::vector<glm::vec3>& ring) {
    // Index of the centre; the ring's copies follow it from c + 1.
    auto c = static_cast<std::uint32_t>(m.Vertices.size());
    m.Vertices.push_back(centre);
    m.Normals.push_back(normal);
    for (auto& p : ring) {
        m.Vertices.push_back(p);
        m.Normals.push_back(normal);
    }
    auto n = static_cast<std::uint32_t>(ring.size());
    // The ring has no repeated end point, so the modulo closes the fan: with 8 points the last
    // triangle is c, c + 8, c + 1.
    for (std::uint32_t i = 0; i < n; ++i)
        m.Triangles.insert(m.Triangles.end(), {c, c + 1 + i, c + 1 + (i + 1) % n});
}

// Rings of a round body: each ring is (height, radius, normal y, normal radial scale).
struct Ring {
    float Y, Radius, NormalY, NormalR;
};

Mesh Lathe(const std::vector<Ring>& rings, int slices) {
    Mesh m;
    slices = std::max(slices, 3);
    // Runs to s == slices inclusive, giving the slices + 1 vertices per ring that StitchRings is
    // told about.
    for (auto& r : rings)
        for (int s = 0; s <= slices; ++s) {
            float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(slices);
            float cx = std::cos(a), sz = std::sin(a);
            m.Vertices.emplace_back(r.Radius * cx, r.Y, r.Radius * sz);
            m.Normals.push_back(glm::normalize(glm::vec3(r.NormalR * cx, r.NormalY, r.NormalR * sz)));
        }
    StitchRings(m, 0, static_cast<int>(rings.size()), slices + 1);
    return m;
}

} // namespace

Mesh MeshShapes::Sphere(float radius, int slices, int stacks) {
    stacks = std::max(stacks, 2);
    std::vector<Ring> rings;
    for (int i = 0; i <= stacks; ++i) {
        // Goes from the +y pole at 0 to the -y pole at pi; the normal is the position without the
        // radius factor.
        float phi = glm::pi<float>() * static_cast<float>(i) / static_cast<float>(stacks);
        rings.push_back({radius * std::cos(phi), radius * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    Mesh m = Lathe(rings, slices);
    m.Name = "Sphere";
    // Stitched from top to bottom the triangles wind inward, so this step turns them outward.
    m.OrientTrianglesToNormals();
    return m;
}

Mesh MeshShapes::Box(const glm::vec3& size) {
    Mesh m;
    m.Name = "Box";
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 n = axes[axis] * sign;
            // The next two axes in cyclic order span the face; for y they are z and x.
            glm::vec3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            auto base = static_cast<std::uint32_t>(m.Vertices.size());
            for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                // Scales per component: for size (2, 4, 6), h is (1, 2, 3) and the first corner of
                // the +x face is (1, -2, -3). Corners are not shared between faces, so each face
                // keeps a flat normal.
                m.Vertices.push_back((n + u * su + v * sv) * h);
                m.Normals.push_back(n);
            }
            m.Triangles.insert(m.Triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    // Corners run the same way round for both signs, which suits the positive faces; the negative
    // ones are turned here.
    m.OrientTrianglesToNormals();
    return m;
}

Mesh MeshShapes::Cylinder(float radius, float height, int slices) {
    float h = height * 0.5f;
    // Two rings with horizontal normals make the side wall; the caps come from AddDisk below.
    Mesh m = Lathe({{h, radius, 0, 1}, {-h, radius, 0, 1}}, slices);
    m.Name = "Cylinder";
    std::vector<glm::vec3> top, bottom;
    // Uses the same minimum of 3 slices as Lathe so the cap rims meet the wall, and stops before
    // the repeated point because AddDisk wraps around itself.
    for (int s = 0; s < std::max(slices, 3); ++s) {
        float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(std::max(slices, 3));
        top.emplace_back(radius * std::cos(a), h, radius * std::sin(a));
        bottom.emplace_back(radius * std::cos(a), -h, radius * std::sin(a));
    }
    AddDisk(m, {0, h, 0}, {0, 1, 0}, top);
    AddDisk(m, {0, -h, 0}, {0, -1, 0}, bottom);
    m.OrientTrianglesToNormals();
    return m;
}

Mesh MeshShapes::Capsule(float radius, float height, int slices, int capStacks) {
    capStacks = std::max(capStacks, 1);
    // Half the length of the straight part: radius 0.25 and height 1 give 0.25. A height below
    // twice the radius gives 0, so the result is a sphere of that radius, taller than asked for.
    float body = std::max(height * 0.5f - radius, 0.0f);
    std::vector<Ring> rings;
    for (int i = 0; i <= capStacks; ++i) {
        float phi = glm::half_pi<float>() * static_cast<float>(i) / static_cast<float>(capStacks);
        rings.push_back(
            {body + radius * std::cos(phi), radius * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    // Starts again at the equator, now at -body; the quads between the two equator rings form the
    // straight wall.
    for (int i = 0; i <= capStacks; ++i) {
        float phi = glm::half_pi<float>() * (1.0f + static_cast<float>(i) / static_cast<float>(capStacks));
        rings.push_back(
            {-body + radius * std::cos(phi), radius * std::sin(phi), std::cos(phi), std::sin(phi)});
    }
    Mesh m = Lathe(rings, slices);
    m.Name = "Capsule";
    m.OrientTrianglesToNormals();
    return m;
}

Mesh MeshShapes::Plane(float width, float depth) {
    Mesh m;
    m.Name = "Plane";
    float w = width * 0.5f, d = depth * 0.5f;
    m.Vertices = {{-w, 0, -d}, {-w, 0, d}, {w, 0, d}, {w, 0, -d}};
    m.Normals.assign(4, glm::vec3(0, 1, 0));
    m.Triangles = {0, 1, 2, 0, 2, 3};
    m.OrientTrianglesToNormals();
    return m;
}

Mesh MeshShapes::Tube(const std::vector<glm::vec3>& rawPath, float radius, int sides) {
    Mesh m;
    m.Name = "Tube";
    std::vector<glm::vec3> path;
    // Drops points that repeat their predecessor, since a step of no length gives no direction for
    // the end tangents.
    for (auto& p : rawPath)
        if (path.empty() || glm::length(p - path.back()) > 1e-6f)
            path.push_back(p);
    if (path.size() < 2 || radius <= 0.0f)
        return m;
    sides = std::max(sides, 3);
    const size_t n = path.size();

    // Frames by parallel transport, so the tube does not twist along a bend.
    std::vector<glm::vec3> tangents(n);
    for (size_t i = 0; i < n; ++i) {
        // Inner points take the direction between their two neighbours, the ends that of their
        // only segment. For (0,0,0), (1,0,0), (1,1,0) the middle tangent is about (0.71, 0.71, 0),
        // halfway through the bend.
        glm::vec3 d = path[std::min(i + 1, n - 1)] - path[i == 0 ? 0 : i - 1];
        tangents[i] = glm::normalize(d);
    }
    // Switches to +x when the path starts nearly vertical, because a seed almost parallel to the
    // tangent would make the cross product vanish.
    glm::vec3 seed = std::abs(tangents[0].y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    // The double cross product leaves the part of the seed that is perpendicular to the tangent.
    glm::vec3 normal = glm::normalize(glm::cross(glm::cross(tangents[0], seed), tangents[0]));
    std::vector<glm::vec3> ringFirst, ringLast;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) {
            // Remove the part of the previous normal along the new tangent.
            glm::vec3 nn = normal - tangents[i] * glm::dot(normal, tangents[i]);
            // When the old normal lies almost along the new tangent nothing usable remains, so the
            // previous one is kept.
            if (glm::length(nn) > 1e-6f)
                normal = glm::normalize(nn);
        }
        glm::vec3 binormal = glm::cross(tangents[i], normal);
        for (int s = 0; s <= sides; ++s) {
            float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(sides);
            glm::vec3 dir = normal * std::cos(a) + binormal * std::sin(a);
            m.Vertices.push_back(path[i] + dir * radius);
            m.Normals.push_back(dir);
            // The cap rims leave out the repeated seam vertex, as AddDisk closes its own ring.
            if (s < sides && i == 0)
                ringFirst.push_back(path[i] + dir * radius);
            if (s < sides && i == n - 1)
                ringLast.push_back(path[i] + dir * radius);
        }
    }
    StitchRings(m, 0, static_cast<int>(n), sides + 1);
    // Each cap faces away from the tube, hence the reversed first tangent.
    AddDisk(m, path.front(), -tangents.front(), ringFirst);
    AddDisk(m, path.back(), tangents.back(), ringLast);
    m.OrientTrianglesToNormals();
    return m;
}

std::vector<glm::vec3> MeshShapes::SmoothPath(const std::vector<glm::vec3>& p, int subdivisions) {
    // Too few points to curve, or no subdivision asked for: the control points come back
    // unchanged.
    if (p.size() < 3 || subdivisions <= 1)
        return p;
    std::vector<glm::vec3> out;
    out.reserve((p.size() - 1) * static_cast<size_t>(subdivisions) + 1);
    const size_t n = p.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // The end spans lack an outer neighbour, so the end point stands in for it.
        const glm::vec3& p0 = p[i == 0 ? 0 : i - 1];
        const glm::vec3& p1 = p[i];
        const glm::vec3& p2 = p[i + 1];
        const glm::vec3& p3 = p[std::min(i + 2, n - 1)];
        for (int s = 0; s < subdivisions; ++s) {
            // Stops short of t = 1, which is the next span's t = 0; this avoids duplicates, and
            // the final point is added after the loop. Four points with 3 subdivisions give 3 * 3
            // + 1 = 10.
            float t = static_cast<float>(s) / static_cast<float>(subdivisions);
            float t2 = t * t, t3 = t2 * t;
            // At t = 0 only p1 remains, so the curve passes through the control points. On a line
            // with p0 = p1 = 0, p2 = 1 and p3 = 2, t = 0.5 gives 0.4375.
            out.push_back(0.5f * (2.0f * p1 + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                                  (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3));
        }
    }
    out.push_back(p.back());
    return out;
}

float MeshShapes::RadiusForFacetError(int sides, float error) {
    // The gap between a unit circle and the middle of a polygon edge. For 8 sides it is about
    // 0.076, so an error of 1 pixel allows a radius of about 13 pixels.
    const float sag = 1.0f - std::cos(glm::pi<float>() / static_cast<float>(std::max(sides, 3)));
    return error / sag;
}

namespace {

// `levels` are (slices, second count, shape) from fine to coarse; each is drawn while the shape's round
// radius (`roundRadius`, in the mesh's units) covers few enough pixels that its facets stay within one.
template <typename Make>
void AttachLevels(Mesh& mesh, float boundingRadius, float roundRadius,
                  std::initializer_list<std::pair<int, int>> levels, Make make) {
    std::vector<Mesh::DetailLevel> out;
    // Facets depend on the round radius but levels are chosen by the bounding radius, so the limit
    // is scaled by their ratio. A capsule's ratio is 0.5 / 0.25 = 2, so 8 slices serve up to about
    // 26 pixels. The list must run from fine to coarse, as ForScreenRadius takes the last match.
    for (auto [slices, second] : levels)
        out.push_back({MeshShapes::RadiusForFacetError(slices, 1.0f) * boundingRadius / roundRadius,
                       std::make_shared<Mesh>(make(slices, second))});
    mesh.SetDetailLevels(boundingRadius, std::move(out));
}

} // namespace

Mesh MeshShapes::DetailedSphere() {
    Mesh m = Sphere();
    AttachLevels(m, 0.5f, 0.5f, {{14, 10}, {12, 8}, {10, 8}, {8, 6}, {6, 4}},
                 [](int slices, int stacks) { return Sphere(0.5f, slices, stacks); });
    // Returning the local moves it at most, which keeps the levels; a copy would drop them.
    return m;
}

Mesh MeshShapes::DetailedCylinder() {
    Mesh m = Cylinder();
    // The bounding radius reaches the cap's rim: sqrt(0.5² + 0.5²) = sqrt(0.5). The second count
    // has no use here.
    AttachLevels(m, std::sqrt(0.5f), 0.5f, {{12, 0}, {8, 0}, {6, 0}},
                 [](int slices, int) { return Cylinder(0.5f, 1.0f, slices); });
    return m;
}

Mesh MeshShapes::DetailedCapsule() {
    Mesh m = Capsule();
    AttachLevels(m, 0.5f, 0.25f, {{12, 3}, {8, 2}, {6, 2}},
                 [](int slices, int capStacks) { return Capsule(0.25f, 1.0f, slices, capStacks); });
    return m;
}

} // namespace Engine
