/*
 * Turns the command line into LaunchOptions, and supplies the usage text and the default data
 * folder. Parsing goes left to right and stops at the first problem, returning with Error set;
 * options read before that point keep their values in the result, so callers should check Ok()
 * first.
 */
#include "engine/platform/LaunchOptions.h"

#include <charconv>
#include <cstdlib>

namespace Engine {

namespace {
// The whole string has to be one number within min and max: "12a" fails because parsing stops
// before its end, and from_chars accepts neither leading spaces nor a plus sign. `out` is written
// only on success.
bool ParseInt(std::string_view s, int& out, int min, int max) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < min || v > max)
        return false;
    out = v;
    return true;
}
} // namespace

LaunchParseResult ParseLaunchOptions(const std::vector<std::string>& args) {
    LaunchParseResult r;
    auto& o = r.Options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the value and moves i onto it, so the loop's own ++i then
        // goes past it. A missing or empty value sets the error, and the caller only has to
        // return.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                r.Error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.Headless = true;
        } else if (a == "--help" || a == "-h") {
            o.Help = true;
        } else if (a == "--frames") {
            if (!value(v))
                return r;
            if (!ParseInt(v, o.Frames, 1, 100000000)) {
                r.Error = "--frames wants a whole number of frames from 1, not \"" + v + "\"";
                return r;
            }
        } else if (a == "--screenshot") {
            if (!value(v))
                return r;
            o.Screenshot = v;
        } else if (a == "--data-dir") {
            if (!value(v))
                return r;
            o.DataDir = v;
        } else if (a == "--size") {
            if (!value(v))
                return r;
            auto x = v.find('x');
            // For "540x960" the x is at index 3, so "540" becomes the width and "960" the height.
            // The npos check must come first, as npos + 1 wraps to 0. A second x, as in "5x6x7",
            // fails because "6x7" is not a whole number.
            if (x == std::string::npos || !ParseInt(std::string_view(v).substr(0, x), o.Width, 1, 8192) ||
                !ParseInt(std::string_view(v).substr(x + 1), o.Height, 1, 8192)) {
                r.Error = "--size wants WIDTHxHEIGHT in pixels (1 to 8192 each), not \"" + v + "\"";
                return r;
            }
        } else {
            r.Error = "unknown option \"" + a + "\"";
            return r;
        }
    }
    return r;
}

// The default size in this text is written by hand, so it has to change together with Width and
// Height in LaunchOptions.
std::string LaunchUsage(std::string_view program) {
    return "usage: " + std::string(program) +
           " [--headless] [--frames N] [--screenshot FILE] [--data-dir DIR] [--size WxH]\n"
           "  --headless         draw into memory, no window\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  save the last frame as PNG\n"
           "  --data-dir DIR     folder for saved data (default $XDG_DATA_HOME/<game> or "
           "~/.local/share/<game>)\n"
           "  --size WxH         window or frame size in pixels (default 540x960); a window that does\n"
           "                     not fit the desktop shrinks, keeping its shape\n";
}

std::filesystem::path DefaultDataDir(std::string_view gameName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // getenv gives null for an unset variable, so the pointer is tested before it is read. A
    // relative path is passed over in favour of HOME.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / gameName;
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".local" / "share" / gameName;
    return {};
}

} // namespace Engine
