/*
 * Describes a view of the scene and converts points between world and viewport. Enabled cameras
 * are listed in the render system, where Main() looks for one. Each conversion builds a fresh
 * Projector from the current transform, lens fields and screen size, so changes to them take
 * effect on the next call.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

Camera* Camera::Main() {
    // Asked before Current(), so the lookup can be made with no runtime and simply gives null.
    if (!Runtime::HasCurrent())
        return nullptr;
    auto* rs = Runtime::Current().FindSystem<RenderSystem>();
    if (!rs)
        return nullptr;
    for (auto* cam : rs->Cameras().Items())
        if (cam->IsMain)
            return cam;
    return nullptr;
}

int Camera::PixelWidth() const {
    return Runtime::Current().App().ScreenWidth;
}
int Camera::PixelHeight() const {
    return Runtime::Current().App().ScreenHeight;
}

Projector Camera::MakeProjector() const {
    return MakeProjector(static_cast<float>(PixelWidth()), static_cast<float>(PixelHeight()));
}

Projector Camera::MakeProjector(float width, float height) const {
    Projector p;
    const Transform& t = GetTransform();
    const glm::quat rot = t.Rotation();
    p.Position = t.Position();
    p.Right = rot * glm::vec3(1, 0, 0);
    p.Up = rot * glm::vec3(0, 1, 0);
    p.Forward = rot * glm::vec3(0, 0, 1);
    p.Orthographic = Orthographic;
    p.OrthographicSize = OrthographicSize;
    // FieldOfView is the full angle, hence the half: 60 degrees gives tan(30°), about 0.577.
    p.TanHalfFov = std::tan(glm::radians(FieldOfView) * 0.5f);
    p.NearClip = NearClipPlane;
    p.FarClip = FarClipPlane;
    p.Width = width;
    p.Height = height;
    return p;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    Projector p = MakeProjector();
    glm::vec3 s = p.WorldToScreen(world);
    // Divides by the size held in the same projector that made the point. On a 540-pixel-wide
    // screen, x = 270 becomes 0.5; z remains a distance and is not scaled.
    return {s.x / p.Width, s.y / p.Height, s.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    Projector p = MakeProjector();
    return p.ScreenToWorld({viewport.x * p.Width, viewport.y * p.Height, viewport.z});
}

void Camera::OnEnable() {
    Runtime::Current().GetSystem<RenderSystem>().Cameras().Add(this);
}
void Camera::OnDisable() {
    // Without a render system there is no list to leave.
    if (auto* rs = Runtime::Current().FindSystem<RenderSystem>())
        rs->Cameras().Remove(this);
}

} // namespace Engine
