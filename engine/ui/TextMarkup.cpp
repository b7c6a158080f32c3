/*
 * Splits a UTF-8 string into code points, each paired with the colour of the innermost open colour
 * tag. ParseTextMarkup walks the bytes once: a colour tag it understands changes the stack and
 * gives no output, and everything else goes through DecodeOne, which moves the index on by at
 * least one byte, so the loop ends even on broken input.
 */
#include "engine/ui/TextMarkup.h"

#include <cctype>
#include <string>

namespace Engine {

namespace {

// One UTF-8 sequence at text[i]; advances i.
char32_t DecodeOne(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char c = byte(i);
    // The lead byte gives the number of bytes that follow: 0xC3 gives 1. The pair C3 A9 decodes as
    // 3 shifted left by 6, plus 0x29, which is 0xE9.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = byte(i + static_cast<size_t>(k));
        // Only the lead byte is skipped, so a good character right after a broken sequence
        // survives: C3 41 gives 0xFFFD and then A.
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp > 0x10FFFF ? 0xFFFD : cp;
}

std::optional<Color> ParseColor(std::string_view v) {
    if (!v.empty() && v.front() == '#') {
        v.remove_prefix(1);
        if (v.size() != 6 && v.size() != 8)
            return std::nullopt;
        // Alpha stays 1 when only six digits are given. #80FF00 gives red 128 / 255, about 0.5,
        // green 1 and blue 0.
        float ch[4] = {1, 1, 1, 1};
        for (size_t k = 0; k < v.size() / 2; ++k) {
            int value = 0;
            for (size_t j = 0; j < 2; ++j) {
                char h = v[k * 2 + j];
                int d = std::isdigit(static_cast<unsigned char>(h)) ? h - '0'
                        : (h >= 'a' && h <= 'f')                    ? h - 'a' + 10
                        : (h >= 'A' && h <= 'F')                    ? h - 'A' + 10
                                                                    : -1;
                if (d < 0)
                    return std::nullopt;
                value = value * 16 + d;
            }
            ch[k] = static_cast<float>(value) / 255.0f;
        }
        return Color(ch[0], ch[1], ch[2], ch[3]);
    }
    std::string name(v);
    for (auto& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name == "white")
        return Colors::White;
    if (name == "black")
        return Colors::Black;
    if (name == "red")
        return Colors::Red;
    if (name == "green")
        return Color(0, 0.5f, 0, 1);
    if (name == "blue")
        return Colors::Blue;
    if (name == "yellow")
        return Color(1, 0.92f, 0.016f, 1);
    if (name == "orange")
        return Color(1, 0.65f, 0, 1);
    if (name == "cyan")
        return Color(0, 1, 1, 1);
    if (name == "magenta")
        return Color(1, 0, 1, 1);
    if (name == "grey" || name == "gray")
        return Colors::Gray;
    return std::nullopt;
}

} // namespace

std::vector<StyledChar> ParseTextMarkup(std::string_view text, bool rich) {
    std::vector<StyledChar> out;
    out.reserve(text.size());
    std::vector<Color> stack;
    size_t i = 0;
    while (i < text.size()) {
        if (rich && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (tag == "/color") {
                    // A closing tag with nothing open is still swallowed.
                    if (!stack.empty())
                        stack.pop_back();
                    i = close + 1;
                    continue;
                }
                if (tag.substr(0, 6) == "color=") {
                    std::string_view value = tag.substr(6);
                    // Quotes come off only as a matching pair; the size check keeps a lone quote
                    // from counting as both ends.
                    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front())
                        value = value.substr(1, value.size() - 2);
                    // An unknown colour leaves i where it is, so the tag comes out as plain text.
                    if (auto c = ParseColor(value)) {
                        stack.push_back(*c);
                        i = close + 1;
                        continue;
                    }
                }
            }
        }
        char32_t cp = DecodeOne(text, i);
        // No open tag gives no tint, and Text then uses its own colour.
        out.push_back({cp, stack.empty() ? std::nullopt : std::optional<Color>(stack.back())});
    }
    return out;
}

} // namespace Engine
