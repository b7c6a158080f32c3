#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshDrawCache.h"
#include "engine/render/Renderer.h"

namespace Engine {

// Holds the mesh an object shows; meshes may be shared between filters (edit a copy, not a shared mesh).
class MeshFilter : public Component {
public:
    const MeshPtr& SharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshPtr mesh) { _mesh = std::move(mesh); }

private:
    MeshPtr _mesh;
};

// Draws the MeshFilter of its object, lit, with its material; a still object's lit triangles are kept
// from frame to frame.
class MeshRenderer : public Renderer {
public:
    void EmitGeometry(FrameGeometry& frame) override;
    const MeshDrawCache& DrawCache() const { return _cache; }

private:
    MeshDrawCache _cache;
};

} // namespace Engine
