// Characters the main font lacks (the Japanese labels of the developer menu) come from the system's
// Japanese font, on the main font's baseline; without one they show as '?' and a line says so once.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine_render/HeadlessFrame.h"
#include "tests/support/TestFolders.h"

using namespace Engine;
using RenderTest::Brightness;

namespace {

// The lit pixels inside one character's quad: how many, and their lowest and highest screen rows.
struct Ink {
    int Count = 0;
    int Bottom = 1 << 20, Top = -(1 << 20);
};

class FontFallback : public ::testing::Test {
protected:
    RenderTest::HeadlessFrame F{270, 480};
    Text* Label = nullptr;
    std::vector<std::string> Lines; // warnings and errors

    void SetUp() override {
        auto* canvas = UiFactory::CreateCanvas("Canvas", 0, {270, 480});
        Label = UiFactory::CreateText("Label", &canvas->GetTransform(), "", 40, {260, 120}, Colors::White);
        Label->SetAlignment(TextAnchor::MiddleCenter);
        Log::SetSink([this](LogLevel level, std::string_view m) {
            if (level >= LogLevel::Warning)
                Lines.emplace_back(m);
        });
    }
    void TearDown() override { Log::Reset(); }
    FontLibrary& Fonts() { return F.H.Runtime().GetSystem<FontLibrary>(); }

    std::vector<Ink> DrawInk(const std::string& text) {
        Label->SetText(text);
        FrameImage img = F.Draw();
        std::vector<Ink> inks;
        const glm::mat4 m = Label->GetTransform().LocalToWorldMatrix();
        for (const auto& ch : Label->GetTextInfo().Characters) {
            Ink ink;
            if (ch.IsVisible) {
                glm::vec4 a = m * glm::vec4(ch.Vertices[0], 0, 1), c = m * glm::vec4(ch.Vertices[2], 0, 1);
                for (int y = static_cast<int>(a.y); y < static_cast<int>(c.y); ++y)
                    for (int x = static_cast<int>(a.x); x < static_cast<int>(c.x); ++x)
                        if (Brightness(img.AtScreen(x, y)) > 300) {
                            ++ink.Count;
                            ink.Bottom = std::min(ink.Bottom, y);
                            ink.Top = std::max(ink.Top, y);
                        }
            }
            inks.push_back(ink);
        }
        return inks;
    }
};

TEST_F(FontFallback, JapaneseTextDrawsItsOwnGlyphsOnTheMainBaseline) {
    if (Fonts().FallbackFontPath().empty())
        GTEST_SKIP() << "no Japanese font installed (fonts-ipafont-gothic)";
    auto inks = DrawInk("H設定?");
    ASSERT_EQ(inks.size(), 4u);
    const Ink &h = inks[0], &kanji = inks[1], &other = inks[2], &question = inks[3];
    EXPECT_GT(kanji.Count, 2 * question.Count) << "drawn as '?'";
    EXPECT_GT(other.Count, 2 * question.Count) << "drawn as '?'";
    EXPECT_NE(kanji.Count, other.Count) << "two different kanji drawn alike";
    const auto& chars = Label->GetTextInfo().Characters;
    EXPECT_NEAR(chars[1].Advance, 40.0f, 4.0f) << "a kanji is a full square wide";
    EXPECT_LT(chars[3].Advance, 30.0f);
    // Sitting on the same line as the Latin capital: bottoms near the baseline, tops near the cap height.
    EXPECT_NEAR(kanji.Bottom, h.Bottom, 8);
    EXPECT_NEAR(kanji.Top, h.Top, 8);
    EXPECT_TRUE(Lines.empty());
}

TEST_F(FontFallback, WithoutAUsableFallbackMissingGlyphsShowAsQuestionMarksAndOneLineSaysSo) {
    const auto missing = TestSupport::MakeTempDir("fonts") / "none.ttf";
    for (const auto& path : {std::filesystem::path(), missing}) {
        Lines.clear();
        Fonts().SetFallbackFontPath(path);
        Log::SetEnabled(false); // as the game runs
        auto inks = DrawInk("設?");
        Label->SetFontSize(30); // a second face: no second line
        DrawInk("設?");
        ASSERT_EQ(inks.size(), 2u);
        EXPECT_EQ(inks[0].Count, inks[1].Count) << path;
        EXPECT_GT(inks[0].Count, 0) << path;
        ASSERT_EQ(Lines.size(), 1u) << path;
        EXPECT_NE(Lines[0].find("'?'"), std::string::npos) << Lines[0];
        Label->SetFontSize(40);
    }
    std::filesystem::remove_all(missing.parent_path());
}

} // namespace
