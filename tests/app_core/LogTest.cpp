/*
 * Checks that the logging wrappers pass the right level and text to Engine::Log, and that the
 * drawing and break calls of Debug reach Engine::DevTools. The fixture installs a sink that
 * collects each line in order, so a test makes a series of calls and compares the whole list,
 * which also exposes lines that should not be there. The sink and the enabled switch are global to
 * the process, so they have to be put back after use.
 */
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/log/Debug.h"
#include "app/log/DebugLog.h"
#include "app/log/KelAdvancedDebugLog.h"
#include "app/log/KelDebug.h"
#include "engine/core/DevTools.h"
#include "engine/core/Log.h"
#include "tests/support/Harness.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    // Owns its strings, because the sink is handed only a string_view.
    std::vector<std::pair<Engine::LogLevel, std::string>> _lines;
    void SetUp() override {
        // The sink captures this, so TearDown must reset the log before the fixture is destroyed,
        // or a later line would write into a dead object.
        Engine::Log::SetSink(
            [this](Engine::LogLevel level, std::string_view m) { _lines.emplace_back(level, m); });
    }
    void TearDown() override { Engine::Log::Reset(); }
};

TEST_F(LogTest, TaggedColouredLines) {
    EXPECT_EQ(KelDebug::ColorText("m", KelDebug::LogColor::Darkblue), "<color=darkblue>m</color>");
    KelDebug::Log("plain");
    KelDebug::LogError("bad");
    KelDebug::AdLog("shown");
    KelDebug::ABLog("bundle");
    // With a class name as second argument the call writes nothing, so the expected list has no
    // entry for it.
    KelDebug::ABLog("ignored", "SomeClass");
    KelDebug::LABLog("local");
    KelDebug::DBLog("db");
    using L = Engine::LogLevel;
    std::vector<std::pair<L, std::string>> expected{
        {L::Info, "plain"},
        {L::Error, "<color=red>bad</color>"},
        {L::Info, "<color=olive>[AdService] shown</color>"},
        {L::Info, "<color=purple>[AssetBundle] bundle</color>"},
        {L::Info, "<color=olive>[Local AssetBundle] local</color>"},
        {L::Info, "<color=maroon>db</color>"},
    };
    EXPECT_EQ(_lines, expected);
}

TEST_F(LogTest, ForwardersKeepTheirLevelAndAssertsStaySilent) {
    DebugLog::Log(42);
    DebugLog::LogWarning("w");
    // Two arguments fill {0} and {1}, doubled braces become single ones, and {2} has no argument,
    // so it stays in the text as written.
    DebugLog::LogFormat("{0} of {1}, {{literal}}, {2}", 1.5, "two");
    KelAdvancedDebugLog::LogError(std::string("e"));
    // The expected text is "7" and not "0007": the D4 after the colon adds no padding.
    Debug::LogErrorFormat("{0:D4}", 7);
    Debug::LogException(std::runtime_error("boom"));
    // These four calls add nothing to the expected list, even though their conditions are false.
    DebugLog::Assert(false, "never");
    Debug::Assert(false);
    Debug::AssertFormat(false, "{0}", 1);
    Debug::LogAssertion("no");
    using L = Engine::LogLevel;
    std::vector<std::pair<L, std::string>> expected{
        {L::Info, "42"}, {L::Warning, "w"}, {L::Info, "1.5 of two, {literal}, {2}"},
        {L::Error, "e"}, {L::Error, "7"},   {L::Error, "boom"},
    };
    EXPECT_EQ(_lines, expected);
}

TEST_F(LogTest, ASwitchedOffLoggerWritesNothingThroughAnyWrapper) {
    Engine::Log::SetEnabled(false);
    Debug::Log("hidden");
    Debug::LogError("hidden");
    Debug::LogErrorFormat("{0}", 1);
    Debug::LogWarningFormat("{0}", 1);
    Debug::LogException(std::runtime_error("hidden"));
    DebugLog::LogException(std::runtime_error("hidden"));
    DebugLog::LogFormat("{0}", 2);
    KelDebug::Log("hidden");
    KelDebug::LogError("hidden");
    KelDebug::AdLog("hidden");
    KelAdvancedDebugLog::DBLog("hidden");
    KelAdvancedDebugLog::LogWarning("hidden");
    // The streamed message is evaluated only when the check fails, and then the list has a first
    // element, so front() is valid.
    EXPECT_TRUE(_lines.empty()) << _lines.front().second;
    Engine::Log::SetEnabled(true);
    Debug::LogError("back");
    // Exactly one line also shows that the hidden ones were dropped and not held back until
    // logging came on again.
    EXPECT_EQ(_lines.size(), 1u);
}

TEST_F(LogTest, DrawAndBreakCallsReachTheEngine) {
    // Made before the harness exists, so neither this line nor the break below counts towards the
    // totals checked later.
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}); // no runtime: nothing happens
    Debug::Break();
    TestSupport::Harness h;
    auto& tools = h.Runtime().GetSystem<Engine::DevTools>();
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1}, 0.5f);
    Debug::DrawRay({1, 2, 3}, {0, 1, 0});
    Debug::DrawLine({0, 0, 0}, {std::nanf(""), 0, 0}); // refused
    Debug::Break();
    Debug::DebugBreak();
    Debug::ClearDeveloperConsole();
    // Three draws were made with the runtime up and the one with a NaN end was refused, which
    // leaves two. The ray is stored as a line whose end is origin plus direction: (1,2,3) +
    // (0,1,0) = (1,3,3).
    ASSERT_EQ(tools.Lines().size(), 2u);
    EXPECT_EQ(tools.Lines()[0].Colour, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(tools.Lines()[1].End, glm::vec3(1, 3, 3));
    // Break and DebugBreak feed the same counter.
    EXPECT_EQ(tools.BreakRequests(), 2);
    EXPECT_EQ(tools.ConsoleClears(), 1);
    // The one-frame ray goes with the next frame; the half-second line stays for its time.
    h.RunFrames(1);
    ASSERT_EQ(tools.Lines().size(), 1u);
    EXPECT_EQ(tools.Lines()[0].End, glm::vec3(1, 0, 0));
    // 0.6 seconds is past the line's 0.5 second lifetime.
    h.RunSeconds(0.6);
    EXPECT_TRUE(tools.Lines().empty());
}

} // namespace
