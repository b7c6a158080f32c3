#pragma once

#include <glm/glm.hpp>

#include "engine/render/Ray.h"

namespace Engine {

// A camera's pose and lens for one screen size, frozen for a frame. Screen points are pixels with the
// origin at the bottom-left corner and y up (the frame of the safe area and of pointer positions); a
// screen point's z is the distance in front of the camera along its forward axis. Drawing, WorldToScreen
// and ScreenToRay all go through this one type, so they agree.
struct Projector {
    glm::vec3 Position{0.0f};
    glm::vec3 Right{1, 0, 0}, Up{0, 1, 0}, Forward{0, 0, 1};
    bool Orthographic = false;
    float OrthographicSize = 5.0f; // half the visible height, in world units
    float TanHalfFov = 0.57735f;   // tan(vertical field of view / 2)
    float NearClip = 0.3f;
    float FarClip = 1000.0f;
    float Width = 1.0f, Height = 1.0f;

    bool operator==(const Projector&) const = default;
    float Aspect() const { return Height > 0.0f ? Width / Height : 1.0f; }

    glm::vec3 WorldToView(const glm::vec3& world) const {
        glm::vec3 d = world - Position;
        return {glm::dot(d, Right), glm::dot(d, Up), glm::dot(d, Forward)};
    }
    // View-space point to screen pixels; z stays the view depth. Points at or behind the eye (perspective)
    // have no screen position and come back with z <= 0.
    glm::vec3 ViewToScreen(const glm::vec3& v) const {
        float sx, sy;
        if (Orthographic) {
            sx = v.x / (OrthographicSize * Aspect());
            sy = v.y / OrthographicSize;
        } else {
            float z = v.z > 1e-6f ? v.z : 1e-6f;
            sx = v.x / (z * TanHalfFov * Aspect());
            sy = v.y / (z * TanHalfFov);
        }
        return {(sx + 1.0f) * 0.5f * Width, (sy + 1.0f) * 0.5f * Height, v.z};
    }
    glm::vec3 WorldToScreen(const glm::vec3& world) const { return ViewToScreen(WorldToView(world)); }

    // The direction through a screen point (unit length for orthographic, forward-scaled for perspective).
    glm::vec3 ScreenOffset(float sx, float sy) const {
        float nx = Width > 0 ? 2.0f * sx / Width - 1.0f : 0.0f;
        float ny = Height > 0 ? 2.0f * sy / Height - 1.0f : 0.0f;
        if (Orthographic)
            return Right * (nx * OrthographicSize * Aspect()) + Up * (ny * OrthographicSize);
        return Forward + Right * (nx * TanHalfFov * Aspect()) + Up * (ny * TanHalfFov);
    }
    // The world point at depth z in front of the camera under a screen point.
    glm::vec3 ScreenToWorld(const glm::vec3& screen) const {
        glm::vec3 o = ScreenOffset(screen.x, screen.y);
        if (Orthographic)
            return Position + o + Forward * screen.z;
        return Position + o * screen.z;
    }
    // The ray from the near plane through a screen point.
    Ray ScreenToRay(float sx, float sy) const {
        glm::vec3 o = ScreenOffset(sx, sy);
        if (Orthographic)
            return {Position + o + Forward * NearClip, Forward};
        glm::vec3 dir = glm::normalize(o);
        return {Position + o * NearClip, dir};
    }
};

} // namespace Engine
