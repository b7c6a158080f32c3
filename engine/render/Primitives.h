#pragma once

#include <string>

#include "engine/render/Color.h"
#include "engine/render/Mesh.h"

namespace Engine {

class GameObject;
class Transform;

enum class PrimitiveType { Sphere, Box, Cylinder, Capsule, Plane };

// Ready-made shapes: a unit sphere (diameter 1), a unit box, a cylinder and a capsule 1 high and 1 / 0.5
// wide standing on +y, a 1 x 1 plane facing +y.
struct Primitives {
    // The shared mesh of a shape, built once per runtime (do not edit it; copy it).
    static MeshPtr SharedMesh(PrimitiveType type);
    // A new object with a MeshFilter and a MeshRenderer of the shape, whose own material has `color` as
    // "_Color".
    static GameObject* Create(PrimitiveType type, const std::string& name, Transform* parent = nullptr,
                              const Color& color = Colors::White);
};

} // namespace Engine
