/*
 * Turns a pointer position into at most one hit for the UI event system. While enabled the
 * component is registered there; RaycastPointer then builds a ray through the event camera, lets
 * the physics system fill _scratch with sorted hits and passes on the front one.
 */
#include "engine/physics/PhysicsRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

namespace Engine {

void PhysicsRaycaster::OnEnable() {
    Runtime::Current().GetSystem<EventSystem>().AddRaycaster(WeakRef<IPointerRaycaster>(this, Life()));
}

void PhysicsRaycaster::OnDisable() {
    // The lookup may give null, and then there is no list to leave.
    if (auto* events = Runtime::Current().FindSystem<EventSystem>())
        events->RemoveRaycaster(this);
}

Camera* PhysicsRaycaster::EventCamera() const {
    if (auto* own = GetGameObject().GetComponent<Camera>(); own && own->IsActiveAndEnabled())
        return own;
    return Camera::Main();
}

void PhysicsRaycaster::RaycastPointer(const glm::vec2& screenPoint, std::vector<RaycastResult>& hits) {
    auto* camera = EventCamera();
    auto* physics = Runtime::Current().FindSystem<PhysicsSystem>();
    if (!camera || !physics)
        return;
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    RaycastQuery query;
    query.Origin = ray.Origin;
    query.Direction = ray.Direction;
    query.LayerMask = EventMask;
    // MaxDistance keeps its infinite default. Returning on zero hits also protects front(), which
    // is undefined on an empty vector.
    if (physics->RaycastAll(query, _scratch) == 0)
        return;
    // Nearest first; only the nearest takes the pointer, as a player expects of a tap.
    const RaycastHit& nearest = _scratch.front();
    hits.push_back(RaycastResult{RefOf(&nearest.Owner()), nearest.Point, nearest.Distance});
}

} // namespace Engine
