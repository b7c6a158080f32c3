#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshDrawCache.h"
#include "engine/render/Projector.h"

namespace Engine {

class Transform;

// The light of one frame: a direction it travels along, its colour times intensity, and the ambient floor.
struct FrameLight {
    glm::vec3 Direction{0.0f, -1.0f, 0.0f};
    glm::vec3 Color{1.0f};
    glm::vec3 Ambient{0.4f};
    bool operator==(const FrameLight&) const = default;
};

// A run of the submitted vertices drawn by one SDL_RenderGeometry call with one blend mode.
struct GeometryBatch {
    SDL_BlendMode Blend = SDL_BLENDMODE_NONE;
    std::uint32_t First = 0; // into LastSubmitted()
    std::uint32_t Count = 0; // vertices, three per triangle
};

// The triangles one camera sees in one frame: meshes are projected and lit per vertex, back faces and
// triangles wholly off the screen are dropped, and Submit draws the rest far to near. Opaque runs are drawn
// without blending (SDL's software rasteriser blends a triangle through a scratch surface of its own), so
// only translucent triangles pay for it.
//
// What a frame keeps for the next: a renderer's mesh goes through its MeshDrawCache, lit and projected again
// only when something it was made from changed; the far-to-near order of the last frame is kept, and only
// the triangles that changed are sorted and merged into it (a still frame sorts nothing). Buffers are kept
// between frames, so a steady scene allocates nothing.
class FrameGeometry {
public:
    // How the last Submit came by its order.
    enum class SortWork { Reused, Merged, Full };

    void Begin(const Projector& projector, const FrameLight& light);
    const Projector& View() const { return _proj; }

    // A lit, back-face culled mesh, lit and projected now. `tint` multiplies the material's main colour.
    void AddMesh(const Mesh& mesh, const glm::mat4& localToWorld, const Material& material,
                 const Color& tint = Colors::White);
    // The same through a renderer's cache: made again only when the mesh (or its revision), the material
    // (or its revision), the tint, the transform's pose, the light or the view changed. A mesh with detail
    // levels is drawn at the coarsest one fine enough for its size on screen. A null material draws plain
    // white.
    void AddMesh(MeshDrawCache& cache, const std::shared_ptr<const Mesh>& mesh, const Transform& transform,
                 const std::shared_ptr<const Material>& material, const Color& tint = Colors::White);
    // An unlit, two-sided triangle in world space (particles, trails).
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& ca,
                     const Color& cb, const Color& cc);
    // An unlit quad a-b-c-d (two triangles).
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const Color& color);

    size_t TriangleCount() const { return _triCount; }
    // Sorts and draws; returns the number of triangles drawn.
    size_t Submit(SDL_Renderer* renderer);
    // The vertices of the last Submit, in drawing order, and the calls that drew them (benchmarks replay
    // them).
    const std::vector<SDL_Vertex>& LastSubmitted() const { return _sorted; }
    const std::vector<GeometryBatch>& LastBatches() const { return _batches; }
    SortWork LastSortWork() const { return _sortWork; }

    // The view's pixels per world unit at a view depth (the scale of a mesh's size on screen).
    float PixelsPerUnit(float viewDepth) const;

private:
    struct ProjectedVertex {
        float X, Y, Z; // SDL pixels (y down) and view depth
        SDL_Color C;
        bool Clipped;
    };
    // A run of consecutive triangles: one cache's, or this frame's own (Cache null, never reused).
    struct Chunk {
        MeshDrawCache* Cache = nullptr;
        std::uint64_t Stamp = 0;
        std::uint32_t FirstTri = 0, TriCount = 0;
        std::uint32_t OwnFirst = 0; // own chunks: first vertex in _own
    };
    struct Tri {
        float Depth;
        std::uint32_t First; // vertex index in the frame's emission order
        std::uint32_t Chunk;
    };

    ProjectedVertex Project(const glm::vec3& world, const SDL_Color& c) const;
    bool Keep(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c, bool cull) const;
    void PushOwn(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c);
    // Lights `mesh` into world positions and colours.
    void Light(const Mesh& mesh, const glm::mat4& localToWorld, const Material& material, const Color& tint,
               std::vector<glm::vec3>& world, std::vector<SDL_Color>& colors) const;
    bool OrderByReuse();
    void OrderFully();
    void BuildBatches();

    Projector _proj;
    FrameLight _light;
    bool _begun = false;
    std::uint64_t _stamps = 0; // the last stamp handed out
    std::uint64_t _lightStamp = 0, _viewStamp = 0;
    std::uint64_t _frame = 0;

    size_t _triCount = 0;
    std::vector<Chunk> _chunks, _lastChunks;
    std::vector<SDL_Vertex> _own; // vertices of this frame's own triangles
    std::vector<float> _ownDepths;
    std::vector<glm::vec3> _scratchWorld;
    std::vector<SDL_Color> _scratchColors;
    std::vector<ProjectedVertex> _scratch;

    std::vector<SDL_Vertex> _verts; // every vertex in emission order
    std::vector<Tri> _tris, _lastTris, _fresh, _kept;
    std::vector<std::int64_t> _oldToNew;
    std::vector<SDL_Vertex> _sorted;
    std::vector<GeometryBatch> _batches;
    SortWork _sortWork = SortWork::Full;
    bool _lastValid = false;
};

} // namespace Engine
