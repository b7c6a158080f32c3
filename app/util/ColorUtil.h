#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

// Colours are RGBA in 0..1.
struct ColorUtil {
    // "#RRGGBB", "#RRGGBBAA" or a colour name; nullopt when the text is none of these.
    static std::optional<glm::vec4> ColorCodeToColor(std::string_view code);
    static std::uint8_t ToByte(float f);
    // "RRGGBB" in upper-case hex; alpha ignored.
    static std::string ColorToRGBHex(const glm::vec4& colour);
    // Value (HSV) times (1 + rate), clamped; alpha 1.
    static glm::vec4 ChangeBrightness(const glm::vec4& colour, float rate);
    static glm::vec4 CopyColor(const glm::vec4& colour, std::optional<float> r = std::nullopt,
                               std::optional<float> g = std::nullopt, std::optional<float> b = std::nullopt,
                               std::optional<float> a = std::nullopt);
};
