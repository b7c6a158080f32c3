/*
 * Checks how command line words become launch options, which words are refused, and where player
 * data goes by default. The parser returns its result and its error together, so a test asks Ok()
 * before it reads the options. The data folder test changes the environment of the whole process
 * and puts it back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/platform/LaunchOptions.h"

using namespace Engine;

namespace {

TEST(LaunchOptions, ReadsEveryOption) {
    auto r = ParseLaunchOptions({"--headless", "--frames", "120", "--screenshot", "out/last.png",
                                 "--data-dir", "saves/player", "--size", "720x1280"});
    ASSERT_TRUE(r.Ok()) << r.Error;
    EXPECT_TRUE(r.Options.Headless);
    EXPECT_EQ(r.Options.Frames, 120);
    EXPECT_EQ(r.Options.Screenshot, "out/last.png");
    EXPECT_EQ(r.Options.DataDir, "saves/player");
    EXPECT_EQ(r.Options.Width, 720);
    EXPECT_EQ(r.Options.Height, 1280);
    // With no arguments the result is valid and holds the defaults.
    auto d = ParseLaunchOptions({});
    ASSERT_TRUE(d.Ok());
    EXPECT_FALSE(d.Options.Headless);
    EXPECT_EQ(d.Options.Frames, -1);
    EXPECT_EQ(d.Options.Width, 540);
    EXPECT_EQ(d.Options.Height, 960);
}

TEST(LaunchOptions, RefusesWhatItCannotUse) {
    // The rows cover a missing or empty value, zero, a negative number, trailing letters, a size
    // without its second half, a side that is too large, an unknown option and a word without
    // dashes.
    const std::vector<std::vector<std::string>> bad{
        {"--frames"},      {"--frames", "0"},   {"--frames", "12x"},     {"--frames", "-3"},
        {"--size", "720"}, {"--size", "0x100"}, {"--size", "100x99999"}, {"--size", "axb"},
        {"--screenshot"},  {"--data-dir", ""},  {"--fullscreen"},        {"headless"},
    };
    for (const auto& args : bad) {
        auto r = ParseLaunchOptions(args);
        // One-word rows have no args[1], so the size is checked before it goes into the message.
        EXPECT_FALSE(r.Ok()) << args.front() << (args.size() > 1 ? " " + args[1] : "");
    }
}

TEST(LaunchOptions, DefaultDataFolderFollowsXdgThenHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // The values are copied because setenv and unsetenv may invalidate what getenv returned.
    // Afterwards the old pointers are just compared with null, to tell an unset variable from an
    // empty one.
    std::string xdg = oldXdg ? oldXdg : "", home = oldHome ? oldHome : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(DefaultDataDir("ballrope"), "/data/xdg/ballrope");
    setenv("XDG_DATA_HOME", "relative/dir", 1); // not absolute: ignored
    EXPECT_EQ(DefaultDataDir("ballrope"), "/home/player/.local/share/ballrope");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DefaultDataDir("ballrope"), "/home/player/.local/share/ballrope");
    // The checks above are EXPECTs, which do not leave the test on failure, so this restore still
    // runs.
    oldXdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
    oldHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

} // namespace
