/*
 * Keeps a renderer's material, shared or its own, and enters the renderer in the RenderSystem's
 * registry while it is enabled.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Drops the claim to a private copy, so the next GetMaterial clones again instead of editing
    // the shared material.
    _ownMaterial = false;
}

Material& Renderer::GetMaterial() {
    if (!_ownMaterial) {
        _material = _material ? _material->Clone() : std::make_shared<Material>();
        _ownMaterial = true;
    }
    return *_material;
}

const Material& Renderer::DrawMaterial() const {
    static const Material plain;
    return _material ? *_material : plain;
}

void Renderer::OnEnable() {
    Runtime::Current().GetSystem<RenderSystem>().Renderers().Add(this);
}
void Renderer::OnDisable() {
    // Skips the removal when the runtime has no RenderSystem to leave.
    if (auto* rs = Runtime::Current().FindSystem<RenderSystem>())
        rs->Renderers().Remove(this);
}

} // namespace Engine
