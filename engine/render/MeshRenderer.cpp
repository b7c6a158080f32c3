/*
 * Hands the object's mesh, pose and material to the frame with this renderer's cache; without a
 * filter or mesh nothing is drawn.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/FrameGeometry.h"

namespace Engine {

void MeshRenderer::EmitGeometry(FrameGeometry& frame) {
    auto* filter = GetComponent<MeshFilter>();
    if (!filter || !filter->SharedMesh())
        return;
    frame.AddMesh(_cache, filter->SharedMesh(), GetTransform(), SharedMaterial());
}

} // namespace Engine
