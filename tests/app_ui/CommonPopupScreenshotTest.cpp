/*
 * Draws the popup UI with a headless backend and checks what ends up on the screen, by widget
 * rectangles and by the colours of captured pixels. The fixture attaches the backend and puts a
 * light blue scene underneath. Each test then opens a popup, runs the clock past its opening
 * animation and draws a frame before it reads anything, because drawing is also what lays the UI
 * out. The same frames are saved as PNG files for a person to look at.
 */
#include <filesystem>

#include "app/popup/CommonPopup.h"
#include "app/popup/PopupFrame.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "tests/app_ui/GlobalUIFixture.h"
#include "tests/support/TestFolders.h"

namespace {

// The folder comes from the test support code, so both tests write their pictures to the same
// place.
std::filesystem::path ShotFile(const std::string& name) {
    return TestSupport::OutputDir("screenshots") / name;
}

// The strongest channel: 0 red, 1 green, 2 blue.
int RenderTestDominant(const Engine::Color32& c) {
    // Ties go to the earlier channel, so a grey such as (50, 50, 50) counts as red. A result of 1
    // therefore means that green is strictly above red.
    if (c.R >= c.G && c.R >= c.B)
        return 0;
    return c.G >= c.B ? 1 : 2;
}

// Shared edges count as inside, so a rectangle lies inside itself.
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.X >= outer.X && inner.Y >= outer.Y && inner.X + inner.Width <= outer.X + outer.Width &&
           inner.Y + inner.Height <= outer.Y + outer.Height;
}

// Pixels of a screen rectangle that are near white (text on a coloured button).
int WhitePixels(const Engine::FrameImage& img, const Engine::Rect& r) {
    int n = 0;
    // The casts drop the fraction and the end is exclusive: X 10.6 with width 5 scans columns 10
    // to 14.
    for (int y = static_cast<int>(r.Y); y < static_cast<int>(r.Y + r.Height); ++y)
        for (int x = static_cast<int>(r.X); x < static_cast<int>(r.X + r.Width); ++x) {
            auto p = img.AtScreen(x, y);
            // The whole condition is one bool, which adds 1 when all three channels are above 220
            // and 0 otherwise.
            n += p.R > 220 && p.G > 220 && p.B > 220;
        }
    return n;
}

class CommonPopupShot : public UiTest::GlobalUIFixture {
protected:
    // The harness belongs to the base class, so it is already built when this initialiser asks it
    // for the render system.
    CommonPopupShot() : render(h.Runtime().GetSystem<Engine::RenderSystem>()) {
        render.AttachBackend(Engine::CreateHeadlessBackend({540, 960, "test", false}));
        // A scene underneath, so the backdrop's dimming shows.
        auto* canvas = Engine::UiFactory::CreateCanvas("Scene", 0, {640.0f, 1136.0f});
        auto* bg = Engine::UiFactory::CreateBlocker("Background", &canvas->GetTransform());
        // The blue of 0.93 is the reference for the dimming check at the end of the first test;
        // change both together.
        bg->SetColor({0.55f, 0.78f, 0.93f, 1.0f});
        Engine::UiFactory::CreateText("Label", &canvas->GetTransform(), "Home", 60.0f, {400.0f, 90.0f});
    }
    Engine::RenderSystem& render;
};

TEST_F(CommonPopupShot, TitleTextAndBothButtonLabelsAreDrawnInsideThePanel) {
    auto* popup = Popups().Create<CommonPopup>();
    ASSERT_NE(popup, nullptr);
    popup->Init("Restore purchases", "Your purchases have been restored.\nThank you for playing!", "OK",
                "Cancel");
    popup->Show();
    // The extra 0.1 s takes the clock past the end of the opening animation, so the capture shows
    // the popup at rest.
    h.RunSeconds(PopupStyle::ShowSeconds + 0.1);

    ASSERT_TRUE(render.DrawFrame());
    Engine::FrameImage img = render.Capture();
    auto file = ShotFile("commonpopup.png");
    ASSERT_TRUE(render.SavePng(file));

    auto rectOf = [](auto* widget) {
        return widget->GetGameObject().template GetComponent<Engine::RectTransform>()->WorldRect();
    };
    // The panel is not reached through a field of its own: it is the parent of the title, and the
    // object that carries the background image.
    Engine::Rect panel =
        rectOf(popup->_title.Get()->GetTransform().Parent()->GetGameObject().GetComponent<Engine::Image>());
    for (auto* text : {popup->_title.Get(), popup->_description.Get()}) {
        // A text with no measured width is swapped for a default rectangle, so that its own layout
        // box cannot pass the check when there is nothing to draw.
        EXPECT_TRUE(Inside(text->GetTextInfo().Bounds.Width > 0 ? rectOf(text) : Engine::Rect{}, panel));
        EXPECT_GT(text->GetTextInfo().VisibleCount, 5);
    }
    // Pairs each button with its label, so that both go through the same checks.
    struct Label {
        Engine::Button* Button;
        Engine::Text* Text;
    };
    for (Label l : {Label{popup->_yesBtn.Get(), popup->_yesTxt.Get()},
                    Label{popup->_noBtn.Get(), popup->_noTxt.Get()}}) {
        Engine::Rect button = rectOf(l.Button);
        EXPECT_TRUE(Inside(button, panel));
        // The label fits its button unwrapped, and its white glyphs are drawn there.
        float scale = button.Width / l.Button->GetComponent<Engine::RectTransform>()->Size().x;
        // The preferred width is in canvas units and the button rectangle in screen pixels. The
        // scale converts between them: a button 200 units wide drawn 170 pixels wide gives 0.85.
        // The label must leave a tenth of the width free.
        EXPECT_LT(l.Text->PreferredWidth() * scale, button.Width * 0.9f) << l.Text->GetText();
        EXPECT_EQ(l.Text->GetTextInfo().Lines.size(), 1u) << l.Text->GetText();
        EXPECT_GT(WhitePixels(img, button), 60) << l.Text->GetText();
    }
    // The backdrop dims the scene around the panel.
    auto corner = img.AtScreen(10, 10);
    // Undimmed, the blue would be about 237 (0.93 * 255). The backdrop has to bring it below 60
    // percent of that, about 142.
    EXPECT_LT(corner.B, 0.93f * 255 * 0.6f);
}

TEST_F(CommonPopupShot, TheErrorPanelAndTheCurtainCoverOpenPopups) {
    auto* popup = Popups().Create<CommonPopup>();
    popup->Init("Title", "Body", "OK", "Cancel");
    popup->Show();
    h.RunSeconds(PopupStyle::ShowSeconds + 0.1);
    ASSERT_TRUE(render.DrawFrame()); // lays the UI out on this screen
    Engine::Rect yes = popup->_yesBtn.Get()->GetComponent<Engine::RectTransform>()->WorldRect();
    // This one pixel is sampled in all three states below, so a change of its colour comes from
    // what covers the popup.
    const int x = static_cast<int>(yes.X + 8),
              y = static_cast<int>(yes.Y + 8); // a corner of the green button

    EXPECT_EQ(RenderTestDominant(render.Capture().AtScreen(x, y)), 1) << "the popup's green button";

    // The popup stays open, so the panel has to win by drawing order.
    Ui().ErrorPanel()->Show(7, [] {});
    ASSERT_TRUE(render.DrawFrame());
    ASSERT_TRUE(render.SavePng(ShotFile("errorpanel.png")));
    auto over = render.Capture().AtScreen(x, y);
    EXPECT_NE(RenderTestDominant(over), 1) << "the error panel lies above the popup";

    // With the error panel gone, only the curtain is left to hide the green button.
    Ui().ErrorPanel()->Hide();
    // Closes the curtain at once, so no time has to pass before the next draw.
    Ui().Interlude()->ForceTween(true);
    ASSERT_TRUE(render.DrawFrame());
    auto covered = render.Capture().AtScreen(x, y);
    // The three channels are summed, so the pixel must be nearly black; a half-transparent curtain
    // over the green would fail.
    EXPECT_LT(covered.R + covered.G + covered.B, 10) << "the closed curtain hides the popup";
}

} // namespace
