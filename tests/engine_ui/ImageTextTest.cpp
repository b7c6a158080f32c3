/*
 * Draws images and text in a headless frame and checks single pixels, layout data and log lines.
 * UiFactory builds objects under one canvas, setters change them, and Draw returns a picture to
 * sample. The canvas is centred on screen point (135, 240), y grows upwards, and colours can be
 * read off directly because the background is black. Text layout is read through GetTextInfo,
 * whose vertices are in the label's local space.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/engine_render/HeadlessFrame.h"

using namespace Engine;
using RenderTest::Brightness;
using RenderTest::Dominant;

namespace {

// A black 270 x 480 frame with one canvas at scale 1.
class UiFrame : public ::testing::Test {
protected:
    RenderTest::HeadlessFrame F{270, 480};
    GameObject* CanvasObj = nullptr;
    std::vector<std::pair<LogLevel, std::string>> Logged;
    void SetUp() override {
        F.Render.Settings.ClearColor = Colors::Black;
        CanvasObj = UiFactory::CreateCanvas("Canvas", 0, {270, 480});
        // The view doesn't own its text, so each message is copied. The sink also holds the
        // fixture, so TearDown has to reset the log before the fixture goes away.
        Log::SetSink([this](LogLevel l, std::string_view m) { Logged.emplace_back(l, std::string(m)); });
    }
    void TearDown() override { Log::Reset(); }
    // Counts messages that contain the part, not its occurrences: a match adds 1 to n.
    int LogCount(std::string_view part) const {
        int n = 0;
        for (auto& [l, m] : Logged)
            n += m.find(part) != std::string::npos;
        return n;
    }
};

// One fill setting with two screen points to sample: Filled must be lit and Empty must stay black.
struct FillCase {
    const char* Name;
    Image::FillMethod Method;
    int Origin;
    float Amount;
    bool Clockwise;
    glm::ivec2 Filled, Empty;
};

TEST_F(UiFrame, EachFillMethodCoversTheRightPartOfTheImage) {
    // The image spans x 35..235 and y 140..340 on the screen.
    const FillCase cases[] = {
        {"horizontal from left", Image::FillMethod::Horizontal, 0, 0.25f, true, {60, 240}, {110, 240}},
        {"horizontal from right", Image::FillMethod::Horizontal, 1, 0.5f, true, {200, 240}, {70, 240}},
        {"vertical from bottom", Image::FillMethod::Vertical, 0, 0.5f, true, {135, 180}, {135, 300}},
        {"pie from bottom clockwise", Image::FillMethod::Radial360, 0, 0.25f, true, {85, 190}, {185, 190}},
        {"pie from bottom anticlockwise",
         Image::FillMethod::Radial360,
         0,
         0.25f,
         false,
         {185, 190},
         {85, 190}},
        {"pie not past its quarter", Image::FillMethod::Radial360, 0, 0.25f, true, {85, 190}, {85, 290}},
        {"quarter pie from bottom-left", Image::FillMethod::Radial90, 0, 0.5f, true, {50, 320}, {220, 155}},
        {"half pie from bottom", Image::FillMethod::Radial180, 0, 0.5f, true, {60, 200}, {210, 200}},
        {"three quarters of a pie", Image::FillMethod::Radial360, 2, 0.75f, true, {185, 190}, {85, 290}},
    };
    auto* image = UiFactory::CreateImage("Fill", &CanvasObj->GetTransform(), {200, 200});
    image->SetType(Image::ImageType::Filled);
    // The points follow from the image's area. Horizontal from the left at 0.25 covers x 35 to 85,
    // so 60 is lit and 110 is not; a quarter pie from the bottom covers the lower left when
    // clockwise and the lower right when not.
    for (const auto& c : cases) {
        image->SetFillMethod(c.Method);
        image->SetFillOrigin(c.Origin);
        image->SetFillAmount(c.Amount);
        image->SetFillClockwise(c.Clockwise);
        FrameImage img = F.Draw();
        EXPECT_GT(Brightness(img.AtScreen(c.Filled.x, c.Filled.y)), 700) << c.Name;
        EXPECT_LT(Brightness(img.AtScreen(c.Empty.x, c.Empty.y)), 10) << c.Name;
    }
    // An amount below 0 is held at 0, and the image then draws nothing.
    image->SetFillAmount(-3.0f);
    EXPECT_EQ(image->FillAmount(), 0.0f);
    FrameImage none = F.Draw();
    EXPECT_LT(Brightness(none.AtScreen(135, 240)), 10);
}

TEST_F(UiFrame, AMissingSpriteDrawsATintedPlaceholderAndIsLoggedOnce) {
    auto* a = UiFactory::CreateImage("A", &CanvasObj->GetTransform(), {100, 100}, Colors::Red, {-60, 0});
    auto* b = UiFactory::CreateImage("B", &CanvasObj->GetTransform(), {100, 100}, Colors::Red, {60, 0});
    a->SetSpritePath("Sprites/Shop/none");
    b->SetSpritePath("Sprites/Shop/none");
    EXPECT_TRUE(a->SpriteMissing());
    EXPECT_EQ(LogCount("Sprites/Shop/none"), 1);
    FrameImage img = F.Draw();
    ASSERT_TRUE(F.Render.SavePng(RenderTest::OutputFile("placeholder.png")));
    // A sits 60 left of the centre, so its middle is at x = 135 - 60 = 75.
    Color32 p = img.AtScreen(75, 240);
    EXPECT_EQ(Dominant(p), 0);
    EXPECT_GT(p.R, 150) << "drawn in the image's colour";
    // A path that climbs out of the folder gives no sprite, and its log line says refused.
    a->SetSpritePath("../../etc/passwd");
    EXPECT_EQ(a->GetSprite(), nullptr);
    EXPECT_EQ(LogCount("refused"), 1);
}

TEST_F(UiFrame, SpritesLoadFromTheAssetsFolderAndTintByColour) {
    auto assets = TestSupport::MakeTempDir("kel-assets");
    std::filesystem::create_directories(assets / "Sprites");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 255, 255));
    ASSERT_EQ(IMG_SavePNG(s, (assets / "Sprites/cyan.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    // Has to come before SetSpritePath, whose path is looked up under this root and leaves out the
    // file extension.
    F.H.Runtime().GetResources().SetAssetsRoot(assets);

    auto* image = UiFactory::CreateImage("Icon", &CanvasObj->GetTransform(), {10, 10}, Color(1, 0.5f, 1, 1));
    image->SetSpritePath("Sprites/cyan");
    ASSERT_NE(image->GetSprite(), nullptr);
    // The image began at 10 x 10, so 32 x 16 can only come from the sprite.
    image->SetNativeSize();
    EXPECT_EQ(image->GetRectTransform()->Size(), glm::vec2(32, 16));
    // Cyan has no red, so R stays 0 under a red tint of 1, and G is 255 * 0.5, about 128.
    Color32 p = F.Draw().AtScreen(135, 240);
    EXPECT_LT(p.R, 10);
    EXPECT_NEAR(p.G, 128, 3) << "sprite colour times tint";
    EXPECT_EQ(F.H.Runtime().GetSystem<SpriteLibrary>().Load("Sprites/cyan"), image->GetSprite()) << "cached";
    std::filesystem::remove_all(assets);
}

TEST_F(UiFrame, CanvasGroupAlphaFadesEverythingBelowIt) {
    auto* panel = UiFactory::CreateImage("Panel", &CanvasObj->GetTransform(), {100, 100});
    panel->GetGameObject().AddComponent<CanvasGroup>()->Alpha = 0.5f;
    Color32 p = F.Draw().AtScreen(135, 240);
    EXPECT_NEAR(p.R, 128, 3);
}

// Adds a label 120 wide and 200 high at size 20 to the canvas frame; the narrow box makes longer
// text wrap.
class Texts : public UiFrame {
protected:
    Text* Label = nullptr;
    void SetUp() override {
        // Must run first, because it creates the canvas the label is placed under.
        UiFrame::SetUp();
        Label = UiFactory::CreateText("Label", &CanvasObj->GetTransform(), "", 20, {120, 200}, Colors::White);
    }
    Rect Local() const { return Label->GetRectTransform()->GetRect(); }
};

// A glyph's last row or column (an underscore is one pixel row at a small size) is drawn wherever the text
// sits, not lost between pixel centres or at the edge of its quad.
TEST_F(Texts, ThinStrokesAtAGlyphsEdgeAreDrawnAtSmallSizesAndAnyOffset) {
    Label->SetText("_");
    Label->SetAlignment(TextAnchor::MiddleCenter);
    auto* rect = Label->GetRectTransform();
    // Twenty pairs of size and shift are tried, since a thin stroke could fall between pixel
    // centres at just one of them.
    for (float size : {9.0f, 11.0f, 12.0f, 14.0f, 16.0f})
        for (float offset : {0.0f, 0.25f, 0.5f, 0.75f}) {
            Label->SetFontSize(size);
            rect->SetAnchoredPosition({offset, offset});
            FrameImage img = F.Draw();
            int lit = 0;
            // Scans 80 x 80 pixels around the centre (135, 240), where the label sits.
            for (int y = 200; y < 280; ++y)
                for (int x = 95; x < 175; ++x)
                    lit += Brightness(img.AtScreen(x, y)) > 300;
            EXPECT_GT(lit, 2) << "size " << size << ", offset " << offset;
        }
}

TEST_F(Texts, LongTextWrapsInsideItsWidthAtWordBreaks) {
    Label->SetText("tap the ball to send it flying");
    const TextInfo& info = Label->GetTextInfo();
    ASSERT_GT(info.Lines.size(), 1u);
    for (const auto& ch : info.Characters) {
        if (!ch.IsVisible)
            continue;
        // Vertices 0 and 2 are opposite corners, lower left and upper right, in the same space as
        // Local(); 2 units of slack are allowed.
        EXPECT_GE(ch.Vertices[0].x, Local().X - 2.0f);
        EXPECT_LE(ch.Vertices[2].x, Local().X + Local().Width + 2.0f);
    }
    // Lines break at spaces: no line starts in the middle of a word.
    for (size_t l = 1; l < info.Lines.size(); ++l)
        EXPECT_EQ(info.Characters[static_cast<size_t>(info.Lines[l].FirstCharacter) - 1].Codepoint, U' ');
    // The preferred width isn't limited by the box, so it exceeds it; with Overflow the text goes
    // back to one line.
    EXPECT_GT(Label->PreferredWidth(), Local().Width);
    Label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(Label->GetTextInfo().Lines.size(), 1u);
}

TEST_F(Texts, AlignmentPlacesTheBlockAndTruncationDropsLinesThatDoNotFit) {
    Label->SetText("middle");
    Label->SetAlignment(TextAnchor::MiddleCenter);
    Rect b = Label->GetTextInfo().Bounds;
    EXPECT_NEAR(b.X + b.Width / 2, Local().X + Local().Width / 2, 2.0f);
    EXPECT_NEAR(b.Y + b.Height / 2, Local().Y + Local().Height / 2, 6.0f);
    Label->SetAlignment(TextAnchor::LowerRight);
    b = Label->GetTextInfo().Bounds;
    EXPECT_NEAR(b.X + b.Width, Local().X + Local().Width, 3.0f);
    EXPECT_LT(b.Y - Local().Y, 8.0f);
    Label->SetText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    Label->SetAlignment(TextAnchor::UpperLeft);
    Label->SetVerticalOverflow(VerticalWrapMode::Truncate);
    const auto& info = Label->GetTextInfo();
    // Ten lines at size 20 don't all fit in a height of 200, so some are dropped, but more than
    // three have to stay.
    EXPECT_LT(info.Lines.size(), 10u);
    EXPECT_GT(info.Lines.size(), 3u);
    EXPECT_GE(info.Bounds.Y, Local().Y - 6.0f);
}

TEST_F(Texts, ColourTagsAndGlyphEditsColourSingleCharacters) {
    int layouts = 0;
    Label->OnTextChanged.AddListener([&] { ++layouts; });
    Label->SetFontSize(60);
    Label->SetText("<color=#FF0000>M</color>M<b>");
    const TextInfo& info = Label->GetTextInfo();
    // The two colour tags take no characters; two letters and the three characters of the unknown
    // tag make 5.
    ASSERT_EQ(info.Characters.size(), 5u) << "a tag it does not know stays text";
    EXPECT_EQ(info.Characters[0].Colors[0], Colors::Red);
    EXPECT_EQ(info.Characters[1].Colors[0], Colors::White);
    EXPECT_EQ(layouts, 1);

    FrameImage before = F.Draw();
    Label->SetCharacterColor(1, Colors::Blue);
    FrameImage after = F.Draw();
    EXPECT_EQ(layouts, 1) << "a glyph edit is no new layout";
    // Pixels inside one glyph's quad that are clearly of one primary colour.
    auto pixels = [&](const FrameImage& img, int index, int channel) {
        const auto& ch = Label->GetTextInfo().Characters[static_cast<size_t>(index)];
        glm::mat4 m = Label->GetTransform().LocalToWorldMatrix();
        // The canvas has scale 1, so world units are pixels and the corners can be cast to pixel
        // positions.
        glm::vec4 a = m * glm::vec4(ch.Vertices[0], 0, 1), c = m * glm::vec4(ch.Vertices[2], 0, 1);
        int n = 0;
        for (int y = static_cast<int>(a.y); y < static_cast<int>(c.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(c.x); ++x) {
                Color32 p = img.AtScreen(x, y);
                int v[3] = {p.R, p.G, p.B};
                // One channel must be high and the other two low. White has all three high, so the
                // second glyph counts 0 blue pixels before its edit.
                n += v[channel] > 128 && v[(channel + 1) % 3] < 60 && v[(channel + 2) % 3] < 60;
            }
        return n;
    };
    EXPECT_GT(pixels(before, 0, 0), 30) << "the tagged glyph is red";
    EXPECT_GT(pixels(after, 1, 2), 30) << "the edited glyph is drawn blue";
    EXPECT_EQ(pixels(before, 1, 2), 0);
    Label->SetColor(Colors::Green); // a real change lays out again and drops the edit
    // Character 1 is outside the tag, so it takes the label's new colour.
    EXPECT_EQ(Label->GetTextInfo().Characters[1].Colors[0], Colors::Green);
    EXPECT_EQ(layouts, 2);
}

} // namespace
