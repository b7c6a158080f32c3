/*
 * Converts colours between text, bytes and float RGBA vectors, and adjusts them. Parsing takes
 * either hex digits after "#" or a name looked up in a fixed table; formatting goes back through
 * ToByte, which clamps and truncates. No state is kept, so calls can come in any order.
 */
#include "app/util/ColorUtil.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "app/util/NumberUtil.h"

namespace {

constexpr std::array<std::pair<std::string_view, unsigned>, 22> Named{{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},    {"blue", 0x0000FF},   {"darkblue", 0x00008B},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080},  {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},   {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"gray", 0x808080},      {"black", 0x000000},   {"orange", 0xFFA500}, {"brown", 0xA52A2A},
    {"maroon", 0x800000},    {"green", 0x008000},   {"olive", 0x808000},  {"navy", 0x000080},
    {"teal", 0x008080},      {"magenta", 0xFF00FF},
}};

glm::vec4 FromRgb(unsigned rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

} // namespace

std::optional<glm::vec4> ColorUtil::ColorCodeToColor(std::string_view code) {
    if (!code.empty() && code.front() == '#') {
        auto hex = code.substr(1);
        if (hex.size() != 6 && hex.size() != 8)
            return std::nullopt;
        // Alpha starts at 255, so the six-digit form comes out opaque: "#FF8000" gives 255, 128,
        // 0, 255.
        unsigned bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = NumberUtil::HexDigit(hex[i]), lo = NumberUtil::HexDigit(hex[i + 1]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            bytes[i / 2] = static_cast<unsigned>(hi * 16 + lo);
        }
        return glm::vec4{bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    }
    // The table holds lower-case names, so lowering the text makes the match ignore case.
    std::string lower(code);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    for (const auto& [name, rgb] : Named)
        if (name == lower)
            return FromRgb(rgb);
    return std::nullopt;
}

std::uint8_t ColorUtil::ToByte(float f) {
    if (!(f > 0.0f))
        return 0; // also NaN
    // Truncates rather than rounds: 0.5 gives 127.5 and so 127. The cap at 1 keeps the product
    // within a byte.
    return static_cast<std::uint8_t>(std::min(f, 1.0f) * 255.0f);
}

std::string ColorUtil::ColorToRGBHex(const glm::vec4& c) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b));
    return text;
}

glm::vec4 ColorUtil::ChangeBrightness(const glm::vec4& c, float rate) {
    float r = std::clamp(c.r, 0.0f, 1.0f), g = std::clamp(c.g, 0.0f, 1.0f), b = std::clamp(c.b, 0.0f, 1.0f);
    float maxc = std::max({r, g, b}), minc = std::min({r, g, b});
    float v = maxc, delta = maxc - minc;
    float s = maxc > 0.0f ? delta / maxc : 0.0f;
    float h = 0.0f;
    if (delta > 0.0f) {
        // Hue is counted in sixths of a turn from the largest channel: red at 0, green at 2, blue
        // at 4.
        if (maxc == r)
            h = std::fmod((g - b) / delta, 6.0f);
        else if (maxc == g)
            h = (b - r) / delta + 2.0f;
        else
            h = (r - g) / delta + 4.0f;
        h /= 6.0f;
        // Red-led colours with more blue than green land below 0: (1, 0, 1) gives -1/6, and the
        // added turn makes it 5/6.
        if (h < 0.0f)
            h += 1.0f;
    }
    v = std::clamp(v * (1.0f + rate), 0.0f, 1.0f);
    // Back from hue, saturation, value.
    float hh = h * 6.0f;
    // The remainder folds a hue that rounded up to a full turn back into sector 0.
    int sector = static_cast<int>(std::floor(hh)) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
    case 0:
        return {v, t, p, 1.0f};
    case 1:
        return {q, v, p, 1.0f};
    case 2:
        return {p, v, t, 1.0f};
    case 3:
        return {p, q, v, 1.0f};
    case 4:
        return {t, p, v, 1.0f};
    default:
        return {v, p, q, 1.0f};
    }
}

glm::vec4 ColorUtil::CopyColor(const glm::vec4& c, std::optional<float> r, std::optional<float> g,
                               std::optional<float> b, std::optional<float> a) {
    return {r.value_or(c.r), g.value_or(c.g), b.value_or(c.b), a.value_or(c.a)};
}
