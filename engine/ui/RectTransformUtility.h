#pragma once

#include <optional>

#include <glm/glm.hpp>

namespace Engine {

class Camera;
class RectTransform;

// Conversions between screen points, UI rectangles and the 3D view. Screen points are pixels from the
// bottom-left; UI canvases are overlays, so a rectangle's world space is the screen.
struct RectTransformUtility {
    // A screen point in the rectangle's own space (relative to its pivot).
    static glm::vec2 ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                        const glm::vec2& screenPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& screenPoint);
    // Where a world point shows on the screen through a camera (none behind it).
    static std::optional<glm::vec2> WorldToScreenPoint(const Camera& camera, const glm::vec3& world);
};

} // namespace Engine
