/*
 * Checks the generated meshes by geometry instead of comparing them with stored vertices. For
 * closed shapes and the plane, a helper compares each triangle's winding with a direction known to
 * be outward. The tube test does the same against the nearest point of its path, with the end caps
 * handled apart. The rest covers where a smoothed path passes and which inputs give an empty mesh.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshShapes.h"

using namespace Engine;

namespace {

// Every triangle must face away from the inside: drawing culls by winding, so an inward face vanishes.
void ExpectFacesOutward(const Mesh& m, const std::function<glm::vec3(const glm::vec3&)>& insideNear,
                        const char* name) {
    // An ASSERT in a helper leaves the helper, not the calling test, so the other shapes are still
    // checked.
    ASSERT_GT(m.TriangleCount(), 0u) << name;
    ASSERT_EQ(m.Normals.size(), m.Vertices.size()) << name;
    int inward = 0;
    for (size_t t = 0; t < m.Triangles.size(); t += 3) {
        glm::vec3 a = m.Vertices[m.Triangles[t]], b = m.Vertices[m.Triangles[t + 1]],
                  c = m.Vertices[m.Triangles[t + 2]];
        // The cross product points to the side from which a, b, c run counter-clockwise, and its
        // length is twice the triangle's area.
        glm::vec3 face = glm::cross(b - a, c - a);
        // A triangle with no area has no direction to judge, so it is skipped.
        if (glm::length(face) < 1e-9f)
            continue;
        glm::vec3 centroid = (a + b + c) / 3.0f;
        // A face seen exactly edge-on from the inside point gives 0 and counts as inward too.
        inward += glm::dot(face, centroid - insideNear(centroid)) <= 0.0f;
    }
    EXPECT_EQ(inward, 0) << name;
}

TEST(MeshShapes, ClosedShapesFaceOutward) {
    auto origin = [](const glm::vec3&) { return glm::vec3(0.0f); };
    // Clamps to the nearest point of a segment on the y axis: a centroid at y 0.4 is measured from
    // y 0.25, one at y 0.1 from its own height.
    auto axis = [](const glm::vec3& p) { return glm::vec3(0.0f, std::clamp(p.y, -0.25f, 0.25f), 0.0f); };
    ExpectFacesOutward(MeshShapes::Sphere(), origin, "sphere");
    ExpectFacesOutward(MeshShapes::Box({1, 2, 3}), origin, "box");
    ExpectFacesOutward(MeshShapes::Cylinder(), origin, "cylinder");
    ExpectFacesOutward(MeshShapes::Capsule(0.25f, 1.0f), axis, "capsule");
    // A plane has no inside, so the point one unit below each centroid stands in for it. The
    // outward direction is then exactly +y.
    Mesh plane = MeshShapes::Plane(2, 3);
    ExpectFacesOutward(
        plane, [](const glm::vec3& p) { return p - glm::vec3(0, 1, 0); }, "plane faces +y");
}

TEST(MeshShapes, TubeWrapsItsBentPathAtItsRadius) {
    std::vector<glm::vec3> path = MeshShapes::SmoothPath({{0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {2, 1, -1}}, 6);
    const float radius = 0.1f;
    Mesh tube = MeshShapes::Tube(path, radius, 8);
    // Projects p onto every segment and keeps the closest hit. With d = (2,0,0) and p - a =
    // (1,0.1,0), t is 2 / 4 = 0.5, the middle of the segment. Two equal neighbours in the path
    // would make this divide by zero.
    auto nearestOnPath = [&](const glm::vec3& p) {
        glm::vec3 best = path.front();
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            glm::vec3 a = path[i], d = path[i + 1] - a;
            float t = std::clamp(glm::dot(p - a, d) / glm::dot(d, d), 0.0f, 1.0f);
            if (glm::length(p - (a + d * t)) < glm::length(p - best))
                best = a + d * t;
        }
        return best;
    };
    // This bounds the distance from above, at 0.105, so cap centres lying on the path pass as
    // well.
    for (size_t i = 0; i < tube.Vertices.size(); ++i)
        EXPECT_LE(glm::length(tube.Vertices[i] - nearestOnPath(tube.Vertices[i])), radius * 1.05f);
    // The side faces point away from the path; the end caps away from the tube's ends.
    int inward = 0, caps = 0;
    for (size_t t = 0; t < tube.Triangles.size(); t += 3) {
        glm::vec3 a = tube.Vertices[tube.Triangles[t]], b = tube.Vertices[tube.Triangles[t + 1]],
                  c = tube.Vertices[tube.Triangles[t + 2]];
        glm::vec3 face = glm::cross(b - a, c - a), centroid = (a + b + c) / 3.0f;
        // A cap triangle has a corner at the cap's centre, on the path, while ring corners lie
        // about 0.1 away. Half the radius, 0.05, separates the two.
        bool cap = glm::length(a - nearestOnPath(a)) < radius * 0.5f ||
                   glm::length(b - nearestOnPath(b)) < radius * 0.5f ||
                   glm::length(c - nearestOnPath(c)) < radius * 0.5f;
        // For a cap, the direction to the path says nothing about facing, so the path's own
        // direction out of the nearer end is used.
        glm::vec3 out = !cap ? centroid - nearestOnPath(centroid)
                        : glm::length(centroid - path.front()) < glm::length(centroid - path.back())
                            ? path.front() - path[1]
                            : path.back() - path[path.size() - 2];
        caps += cap;
        inward += glm::dot(face, out) <= 0.0f;
    }
    EXPECT_EQ(caps, 16) << "two caps of eight sides";
    EXPECT_EQ(inward, 0);
}

TEST(MeshShapes, SmoothPathPassesThroughEveryControlPoint) {
    std::vector<glm::vec3> ctrl{{0, 0, 0}, {1, 0, 2}, {3, 0, 2}, {4, 0, 0}};
    auto path = MeshShapes::SmoothPath(ctrl, 5);
    // Four control points make three spans of 5 steps plus the starting point, 3 * 5 + 1 = 16, so
    // control point i sits at index i * 5.
    ASSERT_EQ(path.size(), 16u);
    for (size_t i = 0; i < ctrl.size(); ++i)
        EXPECT_NEAR(glm::length(path[i * 5] - ctrl[i]), 0.0f, 1e-5f);
}

TEST(MeshShapes, DegeneratePathsGiveNoTube) {
    // No points, two equal points and a zero radius each give an empty mesh.
    EXPECT_EQ(MeshShapes::Tube({}, 0.1f).TriangleCount(), 0u);
    EXPECT_EQ(MeshShapes::Tube({{1, 1, 1}, {1, 1, 1}}, 0.1f).TriangleCount(), 0u);
    EXPECT_EQ(MeshShapes::Tube({{0, 0, 0}, {1, 0, 0}}, 0.0f).TriangleCount(), 0u);
}

} // namespace
