#pragma once

#include <vector>

#include "engine/render/Mesh.h"

namespace Engine {

// Builders of the primitive meshes, centred on the origin; round shapes stand along +y.
struct MeshShapes {
    static Mesh Sphere(float radius = 0.5f, int slices = 16, int stacks = 12);
    static Mesh Box(const glm::vec3& size = glm::vec3(1.0f));
    static Mesh Cylinder(float radius = 0.5f, float height = 1.0f, int slices = 16);
    // Total height includes both caps.
    static Mesh Capsule(float radius = 0.25f, float height = 1.0f, int slices = 16, int capStacks = 4);
    // In the xz plane, facing +y.
    static Mesh Plane(float width = 1.0f, float depth = 1.0f);
    // A round tube through `path` (at least two distinct points) with flat end caps; empty otherwise.
    static Mesh Tube(const std::vector<glm::vec3>& path, float radius, int sides = 8);
    // Catmull-Rom points through every control point, `subdivisions` steps per span.
    static std::vector<glm::vec3> SmoothPath(const std::vector<glm::vec3>& controlPoints, int subdivisions);

    // The largest radius, in pixels, a circle drawn as a polygon of `sides` corners can have while no edge
    // lies more than `error` pixels inside it.
    static float RadiusForFacetError(int sides, float error);
    // The shared primitive shapes (Primitives) with coarser detail levels for small sizes on screen, each
    // within a pixel of the finest.
    static Mesh DetailedSphere();
    static Mesh DetailedCylinder();
    static Mesh DetailedCapsule();
};

} // namespace Engine
