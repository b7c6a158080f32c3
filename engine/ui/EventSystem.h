#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Graphic;

// Routes the frame's pointer events to handlers at the start of every frame (EarlyUpdate, right after the
// input system and before any component's Update). A press goes to the top-most hit only: UI graphics in
// drawing order first, then the 3D raycasters where no graphic took it; a hit with no handler at or above it
// swallows the press (a full-screen blocker). Down goes to the nearest down handler (else the press belongs
// to the nearest click handler); moving beyond DragThreshold starts a drag on the nearest drag handler and
// cancels the click; up goes to the pressed object, and a click follows when the pointer is released over
// that same object. Reached through Runtime::GetSystem<EventSystem>(); canvases create it.
class EventSystem : public System {
public:
    float DragThreshold = 10.0f; // pixels

    void EarlyUpdate() override;

    // Everything under a screen point that can take a pointer, top-most first.
    void RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& hits);
    GameObject* TopObjectAt(const glm::vec2& screenPoint);
    // Handles one pointer change now (EarlyUpdate passes the frame's input through here).
    void ProcessPointer(const PointerEvent& event);

    // Raycasters are asked in the order they were added. The weak form is skipped once its owner has gone
    // (components register that way while enabled); the plain form must be removed before it goes.
    void AddRaycaster(WeakRef<IPointerRaycaster> raycaster);
    void AddRaycaster(IPointerRaycaster* raycaster);
    void RemoveRaycaster(IPointerRaycaster* raycaster);

    // The object the last press went to (input fields read it to know they have the focus).
    GameObject* CurrentSelected() const { return _selected.Get(); }
    void SetSelected(GameObject* object) { _selected = RefOf(object); }
    const PointerEventData* PointerData(int pointerId) const;

    // Where an object is on the screen: a UI object's rectangle centre, else the main camera's view of
    // its position; none when it cannot be seen.
    std::optional<glm::vec2> ScreenPointOf(const GameObject& object) const;
    // Queue a tap through the input system (it goes down in the next frame and up in the one after), so
    // it meets blockers and handlers exactly like a player's. False when the object is missing or inactive.
    void TapScreenPoint(const glm::vec2& screenPoint, int pointerId = 0);
    bool TapObject(const GameObject& object, int pointerId = 0);
    bool TapObject(const std::string& path, int pointerId = 0);

private:
    void PointerDown(PointerEventData& data);
    void PointerMove(PointerEventData& data);
    void PointerUp(PointerEventData& data, bool cancelled);

    std::map<int, PointerEventData> _pointers;
    std::vector<WeakRef<IPointerRaycaster>> _raycasters;
    LifeOwner _plainRaycasters; // the life of raycasters added by pointer
    std::vector<Graphic*> _graphicHits;
    std::vector<RaycastResult> _hits;
    WeakRef<GameObject> _selected;
};

// Calls handlers of kind H on one object (every enabled component of it that implements H).
template <typename H, typename F> bool ExecuteOn(GameObject* object, F&& call) {
    if (!object || !object->ActiveInHierarchy())
        return false;
    std::vector<H*> handlers;
    for (auto& comp : object->Components())
        if (comp->IsActiveAndEnabled() && !comp->IsDestroying())
            if (auto* h = dynamic_cast<H*>(comp.get()))
                handlers.push_back(h);
    for (auto* h : handlers)
        call(*h);
    return !handlers.empty();
}

// The nearest object at or above `object` with an enabled handler of kind H.
template <typename H> GameObject* FindHandler(GameObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
        GameObject& go = t->GetGameObject();
        if (!go.ActiveInHierarchy())
            continue;
        for (auto& comp : go.Components())
            if (comp->IsActiveAndEnabled() && !comp->IsDestroying() && dynamic_cast<H*>(comp.get()))
                return &go;
    }
    return nullptr;
}

} // namespace Engine
