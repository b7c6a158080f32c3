#pragma once

#include <vector>

#include "engine/ui/PointerEventData.h"

namespace Engine {

// Pointer handlers. A component implementing one receives that event for its object; the event system
// looks for the nearest object at or above the one hit that has a handler of the kind.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// Down and up on the same object, without a drag in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Sent at the press to the object that would take a drag (scroll views stop their glide here).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

// A source of hits beyond the UI (3D colliders). Asked only where no UI graphic takes the pointer; hits
// come back nearest first.
class IPointerRaycaster {
public:
    virtual ~IPointerRaycaster() = default;
    virtual void RaycastPointer(const glm::vec2& screenPoint, std::vector<RaycastResult>& hits) = 0;
};

} // namespace Engine
