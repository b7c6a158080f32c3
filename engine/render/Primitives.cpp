/*
 * Builds ready-made objects for simple shapes around a mesh kept by the current runtime's
 * RenderSystem, so a runtime must be current before either call.
 */
#include "engine/render/Primitives.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

MeshPtr Primitives::SharedMesh(PrimitiveType type) {
    return Runtime::Current().GetSystem<RenderSystem>().PrimitiveMesh(type);
}

GameObject* Primitives::Create(PrimitiveType type, const std::string& name, Transform* parent,
                               const Color& color) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>()->SetSharedMesh(SharedMesh(type));
    auto* r = go->AddComponent<MeshRenderer>();
    // Each object gets a new material, so recolouring one leaves the others with the same mesh
    // unchanged.
    r->SetSharedMaterial(std::make_shared<Material>(name, "_Color", color));
    return go;
}

} // namespace Engine
