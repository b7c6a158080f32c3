#pragma once

#include <vector>

#include "engine/render/Color.h"

namespace Shared::UI {

// Colour keys and alpha keys along 0..1, blended linearly; white and opaque by default.
struct Gradient {
    struct ColorKey {
        Engine::Color Color;
        float Time;
    };
    struct AlphaKey {
        float Alpha;
        float Time;
    };
    std::vector<ColorKey> ColorKeys{{Engine::Colors::White, 0.0f}, {Engine::Colors::White, 1.0f}};
    std::vector<AlphaKey> AlphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};

    Engine::Color Evaluate(float t) const;
};

} // namespace Shared::UI
