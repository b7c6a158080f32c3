#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace Engine {

// A character of a text with the colour a <color> tag gave it (none: the text's own colour).
struct StyledChar {
    char32_t Codepoint;
    std::optional<Color> Tint;
};

// Decodes UTF-8 (a malformed byte becomes U+FFFD) and, when `rich`, takes out <color=#RRGGBB>,
// <color=#RRGGBBAA>, <color=name> and </color> tags (nested tags restore the outer colour). Anything else
// that looks like a tag stays as text.
std::vector<StyledChar> ParseTextMarkup(std::string_view text, bool rich);

} // namespace Engine
