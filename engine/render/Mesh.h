#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Engine {

class Mesh;
using MeshPtr = std::shared_ptr<Mesh>;

// Triangle mesh data in an object's local space. Triangles index Vertices three at a time; a front face
// winds counter-clockwise around its outward normal (cross(b - a, c - a) points out). Normals (one per
// vertex) drive the lighting; Colors, when given (one per vertex), multiply the material colour.
//
// Drawing keeps what it made of a mesh until the mesh's Revision changes: the mesh's own operations and
// assigning to it raise it, and code that edits the vectors in place calls MarkChanged afterwards.
class Mesh {
public:
    std::string Name;
    std::vector<glm::vec3> Vertices;
    std::vector<glm::vec3> Normals;
    std::vector<Color> Colors;
    std::vector<std::uint32_t> Triangles;

    // A coarser version of this mesh, drawn while the mesh's bounding radius covers at most
    // MaxRadiusPixels on screen.
    struct DetailLevel {
        float MaxRadiusPixels = 0.0f;
        std::shared_ptr<const Mesh> Coarse;
    };

    Mesh() = default;
    // A copy has the data but neither the revision nor the detail levels: an edited copy draws itself. A
    // move takes the detail levels along.
    Mesh(const Mesh& other);
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(const Mesh& other);
    Mesh& operator=(Mesh&& other) noexcept;
    ~Mesh() = default;

    void Clear();
    size_t TriangleCount() const { return Triangles.size() / 3; }
    // Per-vertex normals as the area-weighted mean of the faces that use each vertex.
    void RecalculateNormals();
    // Turns every triangle whose winding disagrees with its vertices' normals (builders use it so culling is
    // right whatever order they emitted corners in).
    void OrientTrianglesToNormals();
    // Appends another mesh's vertices and triangles.
    void Append(const Mesh& other);

    std::uint64_t Revision() const { return _revision; }
    // After editing Vertices, Normals, Colors or Triangles in place (drops the detail levels, which no
    // longer match).
    void MarkChanged() {
        ++_revision;
        _details.clear();
    }

    // Coarser versions for small sizes on screen, finest first (each with a smaller MaxRadiusPixels);
    // `boundingRadius` is this mesh's largest distance from its origin. Cleared by any change.
    void SetDetailLevels(float boundingRadius, std::vector<DetailLevel> levels);
    // The coarsest level still fine enough for a bounding radius of `radiusPixels` on screen: this mesh
    // when it has no levels or is drawn larger than all of them.
    const Mesh& ForScreenRadius(float radiusPixels) const;
    float BoundingRadius() const { return _boundingRadius; }
    bool HasDetailLevels() const { return !_details.empty(); }

private:
    std::uint64_t _revision = 0;
    float _boundingRadius = 0.0f;
    std::vector<DetailLevel> _details;
};

} // namespace Engine
