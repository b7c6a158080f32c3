/*
 * Makes the board's flat meshes in the x-z plane by joining discs, rectangles, arcs and polygons,
 * scaled by the size or radius passed in. The mesh functions work on values and leave the scene
 * alone; Part is the step that puts a finished mesh into an object with a material.
 */
#include "ingame/board/BoardShapes.h"

#include <cmath>
#include <memory>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/FlatShapes.h"
#include "engine/render/MeshRenderer.h"

namespace ProjectName::InGame {

using Engine::FlatShapes;
using Engine::Mesh;

namespace {

Mesh Lift(Mesh mesh, float y) {
    for (auto& v : mesh.Vertices)
        v.y += y;
    return mesh;
}

// Turns about the y axis from x towards z: at 90 degrees the point (1, 0) goes to (0, 1).
Mesh Turned(Mesh mesh, float degrees) {
    const float a = glm::radians(degrees), c = std::cos(a), s = std::sin(a);
    for (auto& v : mesh.Vertices)
        v = {v.x * c - v.z * s, v.y, v.x * s + v.z * c};
    return mesh;
}

// The arrowhead's corners, grown by `grow` on every side.
std::vector<glm::vec2> Head(float radius, float grow) {
    // For a radius of 1 the tip lies at 0.93, the base at -0.05 and the corners at 0.72 to each
    // side. Growth moves the sharp corners out farther than the base edge, so the rim does not
    // thin out at the points.
    const float tip = radius * 0.93f, base = -radius * 0.05f, half = radius * 0.72f;
    return {{0.0f, tip + grow * 1.6f}, {half + grow * 1.4f, base - grow}, {-half - grow * 1.4f, base - grow}};
}

} // namespace

// Each part gets its own mesh and material, so recolouring one leaves the others as they are. The
// height is local to the parent.
Engine::GameObject* BoardShapes::Part(const char* name, Engine::Transform& parent, Mesh mesh,
                                      const Engine::Color& colour, float height) {
    auto* obj = Engine::GameObject::Create(name, &parent);
    obj->GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    mesh.Name = name;
    obj->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::make_shared<Mesh>(std::move(mesh)));
    obj->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<Engine::Material>(name, "_Color", colour));
    return obj;
}

Mesh BoardShapes::Tinted(Mesh mesh, const Engine::Color& colour) {
    // Replaces the colours of the whole mesh, so pieces of different colours must be tinted before
    // they are appended to each other.
    mesh.Colors.assign(mesh.Vertices.size(), colour);
    return mesh;
}

Mesh BoardShapes::BallArrow(float radius) {
    // The rim keeps the white readable on the palest ball.
    Mesh arrow = Tinted(FlatShapes::Polygon(Head(radius, radius * 0.09f)), {0.1f, 0.1f, 0.14f, 1.0f});
    // Lifted by 0.01 so that the white head lies above the rim and not in the same plane.
    arrow.Append(Lift(Tinted(FlatShapes::Polygon(Head(radius, 0.0f)), Engine::Colors::White), 0.01f));
    return arrow;
}

Mesh BoardShapes::ColourMark(int colorIndex, float size) {
    const float h = size * 0.5f;
    // The second modulo keeps negative indices in range: with a count of 6, -1 gives 5 and 7 gives
    // 1, so marks repeat past the last one.
    switch (((colorIndex % ColourMarkCount) + ColourMarkCount) % ColourMarkCount) {
    case 0:
        return FlatShapes::Disc(h, 12);
    case 1:
        return FlatShapes::Rect(size * 0.85f, size * 0.85f);
    case 2:
        return FlatShapes::Polygon(
            {{0.0f, h * 1.15f}, {h * 1.15f, 0.0f}, {0.0f, -h * 1.15f}, {-h * 1.15f, 0.0f}});
    case 3: {
        Mesh cross = FlatShapes::Rect(size, size * 0.32f);
        cross.Append(FlatShapes::Rect(size * 0.32f, size));
        return cross;
    }
    case 4:
        return FlatShapes::Arc(h * 0.5f, h, 0.0f, 360.0f, 12);
    default: {
        // For a size of 1 the bars are 0.3 wide and centred at -0.275 and 0.275, which leaves a
        // gap of 0.25.
        Mesh bars = FlatShapes::Rect(size * 0.3f, size, {-h * 0.55f, 0.0f});
        bars.Append(FlatShapes::Rect(size * 0.3f, size, {h * 0.55f, 0.0f}));
        return bars;
    }
    }
}

Mesh BoardShapes::TurnArrows(float radius, float width) {
    Mesh arrows;
    const float inner = radius - width * 0.5f, outer = radius + width * 0.5f;
    // The arcs run from 20 to 140 and from 200 to 320 degrees; the 60 degrees left between them
    // give the heads room.
    for (float start : {20.0f, 200.0f}) {
        arrows.Append(FlatShapes::Arc(inner, outer, start, start + 120.0f, 8));
        // The head at the arc's end points on round the circle.
        const float end = glm::radians(start + 120.0f);
        const glm::vec2 radial(std::cos(end), std::sin(end));
        // The radial direction turned by 90 degrees, which is the way the angle grows, so both
        // heads point the same way round.
        const glm::vec2 along(-radial.y, radial.x);
        const glm::vec2 base = radial * radius;
        arrows.Append(FlatShapes::Polygon(
            {base + radial * width * 1.3f, base + along * width * 1.6f, base - radial * width * 1.3f}));
    }
    return arrows;
}

// The disc is shifted up by 0.08 and the jaw spans -0.58 to -0.22 of the size, so the two overlap
// and leave no gap.
Mesh BoardShapes::SkullHead(float size) {
    Mesh head = FlatShapes::Disc(size * 0.5f, 14);
    for (auto& v : head.Vertices)
        v.z += size * 0.08f;
    head.Append(FlatShapes::Rect(size * 0.56f, size * 0.36f, {0.0f, -size * 0.4f}));
    return head;
}

// Kept apart from the head so that it can have another colour. Pass the same size to both, or the
// eyes and teeth will not line up.
Mesh BoardShapes::SkullHoles(float size) {
    Mesh holes;
    for (float side : {-1.0f, 1.0f}) {
        Mesh eye = FlatShapes::Disc(size * 0.15f, 8);
        for (auto& v : eye.Vertices) {
            v.x += side * size * 0.2f;
            v.z += size * 0.1f;
        }
        holes.Append(eye);
    }
    holes.Append(FlatShapes::Polygon(
        {{0.0f, -size * 0.1f}, {size * 0.07f, -size * 0.24f}, {-size * 0.07f, -size * 0.24f}}));
    // Teeth gaps across the jaw.
    for (float x : {-0.14f, 0.0f, 0.14f})
        holes.Append(FlatShapes::Rect(size * 0.04f, size * 0.2f, {size * x, -size * 0.48f}));
    return holes;
}

Mesh BoardShapes::Spark(float size) {
    const float h = size * 0.5f, w = size * 0.14f;
    Mesh spark = FlatShapes::Polygon({{0.0f, h}, {w, 0.0f}, {0.0f, -h}, {-w, 0.0f}});
    // The same slim diamond laid crosswise over the first makes a star with four points.
    spark.Append(Turned(FlatShapes::Polygon({{0.0f, h}, {w, 0.0f}, {0.0f, -h}, {-w, 0.0f}}), 90.0f));
    return spark;
}

} // namespace ProjectName::InGame
