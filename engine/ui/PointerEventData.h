#pragma once

#include <glm/glm.hpp>

#include "engine/core/WeakRef.h"

namespace Engine {

class GameObject;

// What a pointer hit: the object, the world point (3D hits) and the distance along the ray.
struct RaycastResult {
    WeakRef<GameObject> Object;
    glm::vec3 WorldPosition{0.0f};
    float Distance = 0.0f;
    GameObject* Get() const { return Object.Get(); }
};

// One pointer's press as the handlers see it. Positions are screen pixels, bottom-left origin.
struct PointerEventData {
    int PointerId = 0;
    glm::vec2 Position{0.0f};
    glm::vec2 Delta{0.0f};
    glm::vec2 PressPosition{0.0f};
    RaycastResult PointerCurrentRaycast;
    RaycastResult PointerPressRaycast;
    WeakRef<GameObject> PointerPress;    // the object that took the press (down handler, else click handler)
    WeakRef<GameObject> RawPointerPress; // the object hit at the press
    WeakRef<GameObject> PointerDrag;     // the object that takes the drag
    bool Dragging = false;
    bool EligibleForClick = false;
    bool Used = false;
    double ClickTime = 0.0;
    int ClickCount = 0;
};

} // namespace Engine
