#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace Engine {

class FrameGeometry;
class Material;
class Mesh;

// What one renderer's mesh became in the last frame: lit in world space, then projected and culled for the
// view. A frame uses it again as long as the mesh, the material, the tint, the object's pose, the light and
// the view are those it was made from; a still object costs a few comparisons a frame. Each renderer that
// draws a mesh owns one (it holds the mesh and material it was made from, so their addresses stay theirs).
class MeshDrawCache {
public:
    // The next frame lights and projects again.
    void Invalidate() { _geometry = nullptr; }
    // Triangles kept for the last view (front faces on screen).
    size_t TriangleCount() const { return _depths.size(); }
    // Times the mesh was lit (tests tell a reuse from a rebuild by it).
    std::uint64_t LitCount() const { return _litCount; }
    // Triangles of the detail level last drawn (the whole mesh, before culling).
    size_t DrawnMeshTriangles() const { return _drawnTriangles; }

private:
    friend class FrameGeometry;

    // What the content was made from.
    const FrameGeometry* _geometry = nullptr;
    std::shared_ptr<const Mesh> _source;
    std::uint64_t _sourceRevision = 0;
    const Mesh* _drawn = nullptr; // the detail level of _source that was lit
    size_t _drawnTriangles = 0;
    std::shared_ptr<const Material> _materialHold;
    const Material* _material = nullptr;
    std::uint64_t _materialRevision = 0;
    Color _tint{1.0f};
    std::uint64_t _poseVersion = 0;
    std::uint64_t _lightStamp = 0;
    std::uint64_t _viewStamp = 0;

    // Per vertex of the drawn mesh: world position and lit colour.
    std::vector<glm::vec3> _world;
    std::vector<SDL_Color> _colors;
    // Per kept triangle: three screen vertices and the view depth that orders it.
    std::vector<SDL_Vertex> _verts;
    std::vector<float> _depths;
    // A new number whenever _verts changes; where this content sat in the last frame.
    std::uint64_t _stamp = 0;
    std::uint64_t _lastFrame = 0;
    std::uint32_t _lastChunk = 0;
    std::uint64_t _litCount = 0;
};

} // namespace Engine
