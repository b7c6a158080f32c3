#pragma once

#include <glm/vec3.hpp>

namespace Engine {
class Camera;
}

// The single-touch helpers of KelUtil: the first pointer (the mouse's primary button or the first finger).
namespace KelUtil {

enum class TouchInfo { NONE = 99, BEGAN = 0, MOVED = 1, STATIONARY = 2, ENDED = 3, CANCELED = 4 };

// The last touch position seen by GetTouchPosition (its z is kept).
inline glm::vec3 TouchPosition{0.0f};

// NONE without a pointer, else the first pointer's phase this frame.
TouchInfo GetTouch();
// The first pointer's screen position (x, y) with z from TouchPosition; zero without one.
glm::vec3 GetTouchPosition();
glm::vec3 GetTouchWorldPosition(const Engine::Camera& camera);

} // namespace KelUtil
