/*
 * Maps 3D positions to overlay screen points through a camera, and rectangles back into the 3D
 * view. The way back starts from the rectangle's own position, scales it to the viewport and lets
 * the camera place it in depth. The canvas arguments have no influence on any result.
 */
#include "app/util/PointConvertUtil.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

std::optional<glm::vec2> PointConvertUtil::WorldToRectPoint(const glm::vec3& position,
                                                            const Engine::Camera* worldCamera,
                                                            const Engine::Canvas*,
                                                            const Engine::RectTransform*) {
    // An overlay's local space is the screen, so the rectangle plays no part.
    if (!worldCamera)
        return std::nullopt;
    return Engine::RectTransformUtility::WorldToScreenPoint(*worldCamera, position);
}

glm::vec3 PointConvertUtil::RectToWorldPoint(const Engine::Canvas*, const Engine::RectTransform& rect) {
    return rect.GetTransform().Position();
}

std::optional<glm::vec3> PointConvertUtil::RectToWorldPointOnCamera(const Engine::Canvas* canvas,
                                                                    const Engine::RectTransform& rect,
                                                                    const Engine::Camera* worldCamera) {
    if (!worldCamera)
        return std::nullopt;
    const glm::vec3 screen = RectToWorldPoint(canvas, rect);
    const float width = static_cast<float>(worldCamera->PixelWidth());
    const float height = static_cast<float>(worldCamera->PixelHeight());
    // Keeps a camera without pixels out of the divisions below.
    if (width <= 0.0f || height <= 0.0f)
        return std::nullopt;
    // Viewport coordinates run from 0 to 1 across the picture: x = 270 on a width of 1080 gives
    // 0.25.
    return worldCamera->ViewportToWorldPoint({screen.x / width, screen.y / height, CameraDistance});
}
