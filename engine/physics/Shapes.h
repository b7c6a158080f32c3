#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

// A cast's path: where it starts and its unit direction.
struct Ray {
    glm::vec3 Origin{0.0f};
    glm::vec3 Direction{0.0f, 0.0f, 1.0f};
};

// A sphere in world space.
struct SphereShape {
    glm::vec3 Center{0.0f};
    float Radius = 0.5f;
};

// An oriented box in world space; a half extent may be 0 (a flat box).
struct BoxShape {
    glm::vec3 Center{0.0f};
    glm::mat3 Axes{1.0f}; // columns: the box's unit x, y and z axes in world space
    glm::vec3 HalfExtents{0.5f};

    static BoxShape Make(const glm::vec3& center, const glm::quat& rotation, const glm::vec3& size);
};

// Where a cast met one shape.
struct ShapeHit {
    float Distance = 0.0f;  // along the cast's direction
    glm::vec3 Point{0.0f};  // on the shape's surface (a sphere cast that starts overlapping: its own centre)
    glm::vec3 Normal{0.0f}; // the shape's outward surface normal there (overlap at start: against the cast)
};

// Casts shorter than this count as no cast.
inline constexpr float MinCastDirectionLength = 1e-5f;

// The unit direction of a cast; false for a direction that is too short or not finite (then no cast runs).
bool NormalizeCastDirection(const glm::vec3& direction, glm::vec3& unit);

} // namespace Engine
