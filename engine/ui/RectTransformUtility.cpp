/*
 * Forwards rectangle queries to RectTransform, whose world space is the screen here, and projects
 * 3D points through a camera.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

glm::vec2 RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                   const glm::vec2& p) {
    return rect.WorldToLocal(p);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const glm::vec2& p) {
    return rect.ContainsWorldPoint(p);
}

std::optional<glm::vec2> RectTransformUtility::WorldToScreenPoint(const Camera& camera,
                                                                  const glm::vec3& world) {
    glm::vec3 s = camera.WorldToScreenPoint(world);
    // A perspective camera has no screen position for a point at or behind it; an orthographic one
    // gets its result whatever the depth.
    if (!camera.Orthographic && s.z <= 0.0f)
        return std::nullopt;
    return glm::vec2(s);
}

} // namespace Engine
