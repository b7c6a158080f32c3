// Phone-sized frames of the out-game views over a scene, saved under build/screenshots for a look, with
// checks that their texts fit their boxes and everything lies on the screen.
#include <string>
#include <vector>

#include "app/popup/PopupFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/gift_box/GiftBoxAnimView.h"
#include "outgame/gift_box/GiftBoxTemplates.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/heart/HeartService.h"
#include "outgame/heart_ui/HeartRecoveryPopup.h"
#include "outgame/heart_ui/HeartVM.h"
#include "outgame/item/ItemData.h"
#include "outgame/item_effect/ItemAddEffectVM.h"
#include "outgame/roulette/RoulettePanel.h"
#include "outgame/roulette/RouletteTemplates.h"
#include "outgame/wallet/WalletService.h"
#include "outgame/win_streak/WinStreakModel.h"
#include "outgame/win_streak_badge/WinStreakBadgeTemplate.h"
#include "outgame/win_streak_badge/WinStreakVM.h"
#include "tests/outgame_ui/OutGameUIFixture.h"

namespace {

// Allows half a pixel on each side for rounding: a left edge at -0.4 passes and one at -0.6 does
// not.
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.X >= outer.X - 0.5f && inner.Y >= outer.Y - 0.5f &&
           inner.X + inner.Width <= outer.X + outer.Width + 0.5f &&
           inner.Y + inner.Height <= outer.Y + outer.Height + 0.5f;
}

class ScreenshotTest : public OutGameUITest::OutGameUIFixture {
protected:
    // Runs after the base constructor, so this size replaces the 640 by 1136 set there, and the
    // renderer is in place before a test calls Start.
    ScreenshotTest() { UseScreen(1080, 1920); }

    // Puts a plain scene behind the view under test and returns the canvas transform, which serves
    // as the parent for views a test instantiates. Call it after Start, because Start loads the
    // Boot scene.
    Engine::Transform* Scene(const char* label) {
        auto* canvas = Engine::UiFactory::CreateCanvas("Scene", 0, {640.0f, 1136.0f});
        auto* bg = Engine::UiFactory::CreateBlocker("Background", &canvas->GetTransform());
        bg->SetColor({0.55f, 0.78f, 0.93f, 1.0f});
        auto* text = Engine::UiFactory::CreateText("Label", &canvas->GetTransform(), label, 56.0f,
                                                   {500.0f, 80.0f}, Engine::Colors::White);
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->GetRectTransform()->SetAnchoredPosition({0.0f, -420.0f});
        return &canvas->GetTransform();
    }

    // Every active text under `root` shows its whole string on one line inside its own box, and every
    // active image lies on the screen.
    void ExpectTidy(Engine::GameObject* root) {
        // Has to match the size given to UseScreen in the constructor.
        Engine::Rect screen{0, 0, 1080, 1920};
        std::vector<Engine::Text*> texts;
        root->GetComponentsInChildren(texts);
        for (auto* text : texts) {
            // An empty text has no line to count, so it would fail the one-line check.
            if (text->GetText().empty())
                continue;
            auto* rect = text->GetRectTransform();
            // The preferred width is in the text's local units and the world box in screen pixels.
            // A box 100 wide drawn at 150 gives a scale of 1.5, so a string 90 wide takes 135 and
            // fits. One pixel is allowed for rounding.
            float scale = rect->WorldRect().Width / rect->Size().x;
            EXPECT_LE(text->PreferredWidth() * scale, rect->WorldRect().Width + 1.0f) << text->GetText();
            EXPECT_EQ(text->GetTextInfo().Lines.size(), 1u) << text->GetText();
            EXPECT_TRUE(Inside(rect->WorldRect(), screen)) << text->GetText();
        }
        std::vector<Engine::Image*> images;
        root->GetComponentsInChildren(images);
        for (auto* image : images) {
            // Images with these names are left out of both checks below, the screen bounds and the
            // missing sprite. Renaming such an object brings it under both.
            if (image->GetGameObject().Name() == "Backdrop" || image->GetGameObject().Name() == "Background")
                continue;
            EXPECT_TRUE(Inside(image->GetRectTransform()->WorldRect(), screen))
                << image->GetGameObject().Path();
            // A missing sprite would still lie on the screen and pass the bounds check, so it is
            // looked for separately.
            EXPECT_FALSE(image->SpriteMissing()) << image->SpritePath();
        }
    }
};

TEST_F(ScreenshotTest, HeaderOverAScene) {
    Start();
    WalletService::I().AddCoin(1250);
    ASSERT_TRUE(HeartService::I().RemoveHeart(2));
    Scene("Home");
    Header().SetContentMode(ProjectName::Common::HeaderContentMode::Default);
    Header().SetVisible(true, true);
    RunSeconds(0.4);
    Shot("header.png");
    ExpectTidy(&Header()._root.Get()->GetGameObject());
    // The 0.4 seconds before the shot are under a whole second, so the game clock has not moved
    // and the countdown still shows the full interval.
    EXPECT_EQ(Header().Heart()->_timerText.Get()->GetText(), "30:00");

    Header().SetContentMode(ProjectName::Common::HeaderContentMode::CoinOnly);
    // One frame lets the header take on the new mode before it is drawn and measured.
    H().RunFrames(1);
    Shot("header_coin_only.png");
    ExpectTidy(&Header()._root.Get()->GetGameObject());
}

TEST_F(ScreenshotTest, CoinsFlyingIntoTheHeader) {
    Start();
    Scene("Stage Clear");
    Header().SetContentMode(ProjectName::Common::HeaderContentMode::Default);
    Header().SetVisible(true, false);
    // The wallet is credited directly with 300, and the 50 coins registered next are for the
    // fly-in alone. The counter must therefore end at the wallet's 300, not at 350.
    WalletService::I().AddCoin(300);
    Header().RegisterItemAddEffects({{ItemType::Coin, 50}});
    auto play = Effects().Play();
    // Stops partway, so the picture catches the coins in flight. The wait below then lets the
    // effect finish, with a limit of five seconds.
    RunSeconds(0.45);
    Shot("coin_flyin.png");
    ASSERT_TRUE(H().RunUntil([&] { return play.IsCompleted(); }, 5.0));
    EXPECT_EQ(Header().Coin()->_countText.Get()->GetText(), "300");
}

TEST_F(ScreenshotTest, HeartRecoveryPopup) {
    Start({{"heart_recovery_by_coin_full", 1}});
    // Two missing hearts at 100 coins each cost 200, so 500 coins show the popup in the state
    // where the refill can be paid.
    WalletService::I().AddCoin(500);
    ASSERT_TRUE(HeartService::I().RemoveHeart(2));
    Scene("Home");
    Header().SetVisible(true, false);
    auto* popup = Header().Heart()->ShowHeartRecoveryPopup({}, true);
    ASSERT_NE(popup, nullptr);
    RunSeconds(0.4);
    Shot("heart_recovery_popup.png");
    // Measures the popup's own objects, not the header or the scene behind it.
    ExpectTidy(&popup->GetGameObject());
}

TEST_F(ScreenshotTest, GiftBoxClosedAndOpen) {
    Start();
    auto* scene = Scene("Stage Clear");
    auto* made =
        H().Runtime().GetResources().Instantiate(Kel::GiftBox::GiftBoxTemplates::AnimViewPath, scene);
    auto* box = made->GetComponent<Kel::GiftBox::GiftBoxAnimView>();
    box->Init();
    // Three kinds of item in one box, so that the picture covers a coin, a booster and a skin
    // thumbnail together.
    box->PlayShowAnim({ItemData("Coin", 0, 50), ItemData("Booster", 1, 2), ItemData("Skin", 2, 1)},
                      Kel::GiftBox::PresentBoxType::Pink);
    RunSeconds(0.6);
    Shot("giftbox_closed.png");
    // Checked here and again after the opening, since inactive parts are not measured and the
    // closed and open box show different ones.
    ExpectTidy(made);
    Tap(box->_openBtn);
    // Waits for the view's own signal of completion instead of a fixed time, so a change in the
    // animation's length under three seconds does not spoil the shot.
    ASSERT_TRUE(H().RunUntil([&] { return box->IsComplete(); }, 3.0));
    H().RunFrames(1);
    Shot("giftbox_open.png");
    ExpectTidy(made);
}

TEST_F(ScreenshotTest, Roulette) {
    Start();
    // An empty label keeps text from showing behind the wheel.
    auto* scene = Scene("");
    auto* made = H().Runtime().GetResources().Instantiate(Kel::Roulette::RouletteTemplates::PanelPath, scene);
    auto* panel = made->GetComponent<Kel::Roulette::RoulettePanel>();
    // The arrow swings from here on, so the length of the run below decides where it stands in the
    // picture.
    panel->Init(10);
    RunSeconds(0.2);
    Shot("roulette.png");
    ExpectTidy(made);
}

TEST_F(ScreenshotTest, WinStreakBadge) {
    Start();
    auto* scene = Scene("Home");
    // A model made for this badge and filled by hand with five counts, so no stage has to be
    // played. The badge shares ownership of it.
    auto model = std::make_shared<Kel::WinStreak::WinStreakModel>(true, 10);
    for (int i = 0; i < 5; ++i)
        model->AddCount();
    auto* made =
        H().Runtime().GetResources().Instantiate(Kel::WinStreak::WinStreakBadgeTemplate::Path, scene);
    auto* badge = made->GetComponent<Kel::WinStreak::WinStreakVM>();
    // The model must be given before the animation is played.
    badge->Init(model);
    badge->PlayIdleAnim();
    RunSeconds(0.3);
    Shot("winstreak_badge.png");
    ExpectTidy(made);
}

} // namespace
