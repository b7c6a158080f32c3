#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What the game's command line asks for.
struct LaunchOptions {
    bool Headless = false;
    int Frames = -1;                  // run this many frames, then stop; -1: until the game quits
    std::filesystem::path Screenshot; // save the last frame here as PNG
    std::filesystem::path DataDir;    // persistent data folder; empty: the platform default
    int Width = 540, Height = 960;    // window or frame size in pixels
    bool Help = false;
};

struct LaunchParseResult {
    LaunchOptions Options;
    std::string Error; // empty when the command line was understood
    bool Ok() const { return Error.empty(); }
};

// Reads --headless, --frames N, --screenshot FILE, --data-dir DIR, --size WxH and --help (arguments after
// the program name). Unknown options, missing values and values out of range are errors.
LaunchParseResult ParseLaunchOptions(const std::vector<std::string>& args);
std::string LaunchUsage(std::string_view program);

// The persistent data folder of a game: $XDG_DATA_HOME/<game> when that is an absolute path, else
// ~/.local/share/<game>; empty when neither can be found.
std::filesystem::path DefaultDataDir(std::string_view gameName);

} // namespace Engine
