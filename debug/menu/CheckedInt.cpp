/*
 * Turns typed text into an int by refusing, in this order, empty text, a leading minus, any other
 * non-digit and a value beyond int, so each refusal carries its own reason.
 */
#include "debug/menu/CheckedInt.h"

#include <charconv>

namespace DebugMenu {

std::optional<int> ParseAmount(std::string_view text, std::string& error) {
    if (text.empty()) {
        error = "enter a number";
        return std::nullopt;
    }
    if (text.front() == '-') {
        error = "negative numbers are refused";
        return std::nullopt;
    }
    for (char c : text)
        if (c < '0' || c > '9') {
            error = "not a whole number";
            return std::nullopt;
        }
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 2147483647 passes and 2147483648 ends here; leading zeros do no harm, so 007 gives 7.
    if (ec == std::errc::result_out_of_range) {
        error = "number too large";
        return std::nullopt;
    }
    if (ec != std::errc() || end != text.data() + text.size()) {
        error = "not a whole number";
        return std::nullopt;
    }
    return value;
}

} // namespace DebugMenu
