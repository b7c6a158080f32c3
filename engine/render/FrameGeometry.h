#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Projector.h"

namespace Engine {

// The light of one frame: a direction it travels along, its colour times intensity, and the ambient floor.
struct FrameLight {
    glm::vec3 Direction{0.0f, -1.0f, 0.0f};
    glm::vec3 Color{1.0f};
    glm::vec3 Ambient{0.4f};
};

// The triangles one camera sees in one frame: meshes are projected and lit per vertex, back faces and
// triangles wholly off the screen are dropped, and Submit draws the rest far to near with one
// SDL_RenderGeometry call. Buffers are kept between frames, so a steady scene allocates nothing.
class FrameGeometry {
public:
    void Begin(const Projector& projector, const FrameLight& light);
    const Projector& View() const { return _proj; }

    // A lit, back-face culled mesh. `tint` multiplies the material's main colour.
    void AddMesh(const Mesh& mesh, const glm::mat4& localToWorld, const Material& material,
                 const Color& tint = Colors::White);
    // An unlit, two-sided triangle in world space (particles, trails).
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const Color& ca,
                     const Color& cb, const Color& cc);
    // An unlit quad a-b-c-d (two triangles).
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const Color& color);

    size_t TriangleCount() const { return _tris.size(); }
    // Sorts and draws; returns the number of triangles drawn.
    size_t Submit(SDL_Renderer* renderer);
    // The vertices of the last Submit, in drawing order (benchmarks replay them).
    const std::vector<SDL_Vertex>& LastSubmitted() const { return _sorted; }

private:
    struct ProjectedVertex {
        float X, Y, Z; // SDL pixels (y down) and view depth
        SDL_Color C;
        bool Clipped;
    };
    struct Tri {
        float Depth;
        std::uint32_t First; // index into _verts of its first vertex
    };
    ProjectedVertex Project(const glm::vec3& world, const Color& c) const;
    void PushTriangle(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c);
    bool OffScreen(const ProjectedVertex& a, const ProjectedVertex& b, const ProjectedVertex& c) const;

    Projector _proj;
    FrameLight _light;
    std::vector<ProjectedVertex> _scratch;
    std::vector<SDL_Vertex> _verts;
    std::vector<Tri> _tris;
    std::vector<SDL_Vertex> _sorted;
};

} // namespace Engine
