#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Engine {

// Triangle mesh data in an object's local space. Triangles index Vertices three at a time; a front face
// winds counter-clockwise around its outward normal (cross(b - a, c - a) points out). Normals (one per
// vertex) drive the lighting; Colors, when given (one per vertex), multiply the material colour.
class Mesh {
public:
    std::string Name;
    std::vector<glm::vec3> Vertices;
    std::vector<glm::vec3> Normals;
    std::vector<Color> Colors;
    std::vector<std::uint32_t> Triangles;

    void Clear();
    size_t TriangleCount() const { return Triangles.size() / 3; }
    // Per-vertex normals as the area-weighted mean of the faces that use each vertex.
    void RecalculateNormals();
    // Turns every triangle whose winding disagrees with its vertices' normals (builders use it so culling is
    // right whatever order they emitted corners in).
    void OrientTrianglesToNormals();
    // Appends another mesh's vertices and triangles.
    void Append(const Mesh& other);
};

using MeshPtr = std::shared_ptr<Mesh>;

} // namespace Engine
