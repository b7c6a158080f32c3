#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/vec4.hpp>

namespace Engine {

// Colours are RGBA in 0..1, the same glm::vec4 the game's colour helpers use.
using Color = glm::vec4;

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f, 1};
} // namespace Colors

// 0..1 to a byte, rounded and clamped.
inline std::uint8_t ColorByte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// A colour as 8-bit channels, as frames and pixels hold it.
struct Color32 {
    std::uint8_t R = 0, G = 0, B = 0, A = 255;
    bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c) {
        return {ColorByte(c.r), ColorByte(c.g), ColorByte(c.b), ColorByte(c.a)};
    }
};

} // namespace Engine
