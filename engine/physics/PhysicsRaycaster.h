#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/physics/PhysicsQuery.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Camera;

// Lets pointers reach 3D colliders: the camera's ray through the screen point, the physics ray cast, and
// the nearest hit's owner as the pointer's target. Takes part in the UI event system's routing (below every
// UI graphic) while enabled; the event system holds it weakly, so a destroyed raycaster is simply skipped.
// Uses the camera on its own object, else the main camera.
class PhysicsRaycaster : public Component, public IPointerRaycaster {
public:
    std::uint32_t EventMask = Layers::AllButIgnoreRaycast;

    void RaycastPointer(const glm::vec2& screenPoint, std::vector<RaycastResult>& hits) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Camera* EventCamera() const;
    std::vector<RaycastHit> _scratch;
};

} // namespace Engine
