#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Projector.h"
#include "engine/render/Ray.h"

namespace Engine {

// A view of the 3D scene. Looks along its transform's +z with +y up; the board's top-down camera turned by
// Euler (90, 0, 0) sees +x to the right and +z up the screen. Cameras draw in Depth order (the lowest
// first, clearing the frame with its background colour), each the objects whose layer is in its mask.
class Camera : public Component {
public:
    bool Orthographic = false;
    float OrthographicSize = 5.0f; // half the visible height in world units
    float FieldOfView = 60.0f;     // vertical, degrees
    float NearClipPlane = 0.3f;
    float FarClipPlane = 1000.0f;
    Color BackgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    int Depth = 0;
    std::uint32_t CullingMask = ~0u;
    // Main() picks the first enabled camera with this set.
    bool IsMain = true;

    // The first active main camera (registration order), or null.
    static Camera* Main();

    // Pose and lens for the current screen size (Application::ScreenWidth/Height), or a given size.
    Projector MakeProjector() const;
    Projector MakeProjector(float width, float height) const;

    // Screen pixels (bottom-left origin) with z the distance in front of the camera.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const {
        return MakeProjector().WorldToScreen(world);
    }
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const {
        return MakeProjector().ScreenToWorld(screen);
    }
    Ray ScreenPointToRay(const glm::vec2& screen) const {
        return MakeProjector().ScreenToRay(screen.x, screen.y);
    }
    // Viewport points are screen points divided by the screen size (0..1).
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;

    int PixelWidth() const;
    int PixelHeight() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
