// Flat marks are seen from above only: every triangle must face +y (a flipped one is culled away) and cover
// the area asked for.
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include "engine/render/FlatShapes.h"

namespace {

using Engine::FlatShapes;
using Engine::Mesh;

// The area of the mesh's up-facing triangles; -1 when any triangle faces down or is degenerate.
float UpArea(const Mesh& m) {
    float area = 0.0f;
    for (size_t t = 0; t + 2 < m.Triangles.size(); t += 3) {
        const glm::vec3 a = m.Vertices[m.Triangles[t]], b = m.Vertices[m.Triangles[t + 1]],
                        c = m.Vertices[m.Triangles[t + 2]];
        const float up = glm::cross(b - a, c - a).y;
        if (up <= 0.0f)
            return -1.0f;
        area += up * 0.5f;
    }
    return area;
}

TEST(FlatShapesTest, EveryShapeFacesUpAndCoversItsArea) {
    const float pi = glm::pi<float>();
    struct Case {
        std::string Name;
        Mesh Shape;
        float Area;
        float Tolerance;
    };
    const Case cases[] = {
        {"clockwise polygon", FlatShapes::Polygon({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), 1.0f, 1e-5f},
        {"anticlockwise polygon", FlatShapes::Polygon({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 1.0f, 1e-5f},
        {"disc", FlatShapes::Disc(1.0f, 64), pi, 0.01f},
        {"ring", FlatShapes::Arc(0.5f, 1.0f, 0.0f, 360.0f, 64), pi * 0.75f, 0.01f},
        {"half ring backwards", FlatShapes::Arc(0.5f, 1.0f, 180.0f, 0.0f, 64), pi * 0.375f, 0.01f},
        {"rect off centre", FlatShapes::Rect(2.0f, 0.5f, {3.0f, -1.0f}), 1.0f, 1e-5f},
        {"frame", FlatShapes::Frame(4.0f, 2.0f, 0.25f), 8.0f - 3.5f * 1.5f, 1e-4f},
        {"frame thicker than itself", FlatShapes::Frame(1.0f, 1.0f, 5.0f), 1.0f, 1e-4f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(UpArea(c.Shape), c.Area, c.Tolerance) << c.Name;
        for (const auto& n : c.Shape.Normals)
            EXPECT_EQ(n, glm::vec3(0, 1, 0)) << c.Name;
    }
    EXPECT_TRUE(FlatShapes::Polygon({{0, 0}, {1, 0}}).Triangles.empty());
}

} // namespace
