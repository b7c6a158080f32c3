#pragma once

#include "engine/core/Component.h"
#include "engine/render/Color.h"

namespace Engine {

// The directional light: it shines along its transform's +z. Drawing uses the first enabled one; with none,
// a default light from above and behind the viewer.
class Light : public Component {
public:
    Color LightColor = Colors::White;
    float Intensity = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
