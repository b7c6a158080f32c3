/*
 * Checks which addresses the application passes on to the desktop. Each table entry goes through
 * OpenURL and IsOpenableUrl, which must agree; accepted ones must reach both the application's own
 * record and the installed handler in table order, and each refusal must leave one log line.
 * Schemes are matched without regard to case.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace {

TEST(OpenUrl, OnlyWebAndMailAddressesReachTheDesktopOthersAreRefusedAndLogged) {
    struct Case {
        std::string Url;
        bool Opens;
    };
    const Case cases[] = {
        {"https://example.com/terms", true},
        {"HTTPS://example.com/privacy", true},
        {"mailto:help@example.com?subject=Delete%20my%20data&body=id%3A1234", true},
        {"MailTo:help@example.com", true},
        {"http://example.com", false}, // not encrypted
        {"market://details?id=com.kel.ballrope", false},
        {"itms-apps://itunes.example.com/app/id1", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:", false},
        {"example.com", false},
        {"", false},
        {"https://example.com/\nrm -rf", false},
        {" https://example.com", false},
    };
    std::vector<std::string> logged;
    // The sink captures a local by reference, so Log::Reset has to run before this test's
    // variables go away.
    Log::SetSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
    Application app;
    std::vector<std::string> handed;
    app.SetUrlHandler([&](const std::string& url) { handed.push_back(url); });
    std::vector<std::string> expected;
    size_t refused = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(app.OpenURL(c.Url), c.Opens) << c.Url;
        EXPECT_EQ(Application::IsOpenableUrl(c.Url), c.Opens) << c.Url;
        if (c.Opens)
            expected.push_back(c.Url);
        else
            ++refused;
    }
    Log::Reset();
    EXPECT_EQ(app.OpenedUrls(), expected) << "recorded for tests";
    EXPECT_EQ(handed, expected) << "handed to the desktop";
    // One line per refusal also means that IsOpenableUrl, asked about the same addresses, logs
    // nothing. It guards the index read below as well.
    ASSERT_EQ(logged.size(), refused);
    // Refusals are logged in table order: index 0 is the http address and index 1 the market one,
    // whose scheme must be named.
    EXPECT_NE(logged[1].find("\"market\""), std::string::npos) << logged[1];
    for (const auto& line : logged)
        EXPECT_EQ(line.find("details?id"), std::string::npos) << "the query stays out of the log: " << line;
}

} // namespace
