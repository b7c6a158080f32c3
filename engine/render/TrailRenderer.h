#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace Engine {

// A ribbon behind a moving object, facing the camera. While Emitting it records the object's world
// position (every MinVertexDistance), and each point fades out `Time` seconds (game time) after it was
// left behind. Colours multiply the material's main colour; the ribbon is unlit.
class TrailRenderer : public Renderer {
public:
    float Time = 0.3f;
    float StartWidth = 0.2f;
    float EndWidth = 0.0f;
    Color StartColor = Colors::White;
    Color EndColor{1.0f, 1.0f, 1.0f, 0.0f};
    float MinVertexDistance = 0.05f;
    bool Emitting = true;

    struct Point {
        glm::vec3 Position;
        double Time;
    };
    // Forgets every recorded point.
    void Clear() { _points.clear(); }
    const std::vector<Point>& Points() const { return _points; }

    void EmitGeometry(FrameGeometry& frame) override;

protected:
    void LateUpdate() override;

private:
    void DropExpired(double now);
    std::vector<Point> _points;
};

} // namespace Engine
