/*
 * Reads the input system's first touch and returns its phase or position, with fallback values
 * when there is no runtime or no touch.
 */
#include "app/gesture/KelUtilTouch.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace KelUtil {

namespace {
const Engine::Touch* FirstTouch() {
    if (!Engine::Runtime::HasCurrent())
        return nullptr;
    const auto& touches = Engine::Runtime::Current().GetSystem<Engine::InputSystem>().Touches();
    return touches.empty() ? nullptr : &touches.front();
}
} // namespace

TouchInfo GetTouch() {
    const auto* touch = FirstTouch();
    // The phase is carried over by number, so TouchInfo has to keep the same values as the
    // engine's enum.
    return touch ? static_cast<TouchInfo>(static_cast<int>(touch->Phase)) : TouchInfo::NONE;
}

glm::vec3 GetTouchPosition() {
    const auto* touch = FirstTouch();
    if (!touch)
        return glm::vec3(0.0f);
    TouchPosition = glm::vec3(touch->Position.x, touch->Position.y, TouchPosition.z);
    return TouchPosition;
}

glm::vec3 GetTouchWorldPosition(const Engine::Camera& camera) {
    // Without a touch this converts the zero vector, so the result still depends on the camera.
    return camera.ScreenToWorldPoint(GetTouchPosition());
}

} // namespace KelUtil
