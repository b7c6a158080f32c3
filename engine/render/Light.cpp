/*
 * Lists a light with the render system while it is enabled; disabling does nothing when that
 * system is not found.
 */
#include "engine/render/Light.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

void Light::OnEnable() {
    Runtime::Current().GetSystem<RenderSystem>().Lights().Add(this);
}
void Light::OnDisable() {
    if (auto* rs = Runtime::Current().FindSystem<RenderSystem>())
        rs->Lights().Remove(this);
}

} // namespace Engine
