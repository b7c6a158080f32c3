#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Engine {
class Camera;
class Canvas;
class RectTransform;
} // namespace Engine

// Points between the 3D view and the UI. Every canvas of this game is a screen overlay: its world space is
// screen pixels and it has no camera of its own, so a UI rectangle's world position is already its screen
// point.
struct PointConvertUtil {
    // Where a world position shows on the overlay: its screen point through the world camera. None without
    // a camera, or for a point behind a perspective camera.
    static std::optional<glm::vec2> WorldToRectPoint(const glm::vec3& position,
                                                     const Engine::Camera* worldCamera,
                                                     const Engine::Canvas* canvas,
                                                     const Engine::RectTransform* rect = nullptr);
    // The rectangle's screen point as a world point on the rectangle's plane.
    static glm::vec3 RectToWorldPoint(const Engine::Canvas* canvas, const Engine::RectTransform& rect);
    // The rectangle's screen point under the world camera, 10 units in front of it (where a 3D effect that
    // starts at a button is put). None without a camera.
    static std::optional<glm::vec3> RectToWorldPointOnCamera(const Engine::Canvas* canvas,
                                                             const Engine::RectTransform& rect,
                                                             const Engine::Camera* worldCamera);

    static constexpr float CameraDistance = 10.0f;
};
