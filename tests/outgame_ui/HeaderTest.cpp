// The header bar: the coin hold-back during a fly-in, content modes, slides and the input gate.
#include <string>
#include <vector>

#include "app/ui/GlobalUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/heart/HeartService.h"
#include "outgame/heart_ui/HeartVM.h"
#include "outgame/item_effect/ItemAddEffectVM.h"
#include "outgame/wallet/WalletService.h"
#include "tests/outgame_ui/OutGameUIFixture.h"

namespace {

using ProjectName::Common::HeaderContentMode;

// Checks the header bar through what a player sees and taps: the coin text, the hearts and plus
// button, the slide in and out and the clicks it passes on. Coins enter the wallet first, and
// RegisterItemAddEffects then holds the same amount back from the text until the fly-in gives it
// back. PlayToEnd runs that queue and lets a test look at the header in every frame. The slide and
// input tests use SetVisible and the model's input flag, and the last one shows that the header's
// model outlives a scene change.
class HeaderTest : public OutGameUITest::OutGameUIFixture {
protected:
    std::string CoinText() { return Header().Coin()->_countText.Get()->GetText(); }
    // Plays the queue to its end, calling `each` every frame; returns the seconds it took.
    template <typename F> double PlayToEnd(F each) {
        double start = H().Runtime().GetTime().UnscaledTime;
        auto play = Effects().Play();
        // The callback runs before the check for completion, so the last frame is looked at as
        // well.
        EXPECT_TRUE(H().RunUntil(
            [&] {
                each();
                return play.IsCompleted();
            },
            10.0));
        return H().Runtime().GetTime().UnscaledTime - start;
    }
};

TEST_F(HeaderTest, FiftyCoinsGrantedDuringAFlyInShowOnceWhenTheCoinsHaveArrived) {
    Start();
    WalletService::I().AddCoin(100);
    WalletService::I().AddCoin(50); // the grant, then its fly-in
    // Holds back the 50 already in the wallet: the text shows 150 - 50 = 100. No frame runs
    // between the grant and this call, so a player does not see 150 too early.
    Header().RegisterItemAddEffects({{ItemType::Coin, 50}});
    EXPECT_EQ(CoinText(), "100");

    auto* icon = Header().Coin()->GetIconRect();
    auto* effect = Effects().GetOrInstantiateEffect(ProjectName::Common::ItemAddEffectType::Coin, icon);
    ASSERT_NE(effect, nullptr);
    bool itemsInFlightAt150 = false;
    std::vector<std::string> frames{CoinText()};
    double seconds = PlayToEnd([&] {
        // Only changes are noted, so the list shows each value once unless the text goes back to
        // an earlier one.
        if (frames.back() != CoinText())
            frames.push_back(CoinText());
        if (CoinText() == "150")
            for (int i = 0; i < effect->GetTransform().ChildCount(); ++i) {
                auto& child = effect->GetTransform().GetChild(i)->GetGameObject();
                // The flying coins are children of the effect. The child named Shine is left out,
                // since it is not one of them and may still be active when the count rises.
                itemsInFlightAt150 |= child.ActiveSelf() && child.Name() != "Shine";
            }
    });
    EXPECT_EQ(CoinText(), "150");
    EXPECT_FALSE(itemsInFlightAt150) << "the count rose before the last coin arrived";
    // A lower limit on the time, so that a queue which ends without flying the coins does not
    // pass.
    EXPECT_GE(seconds, 0.75);
    EXPECT_EQ(effect->ItemCount(), 10);
    EXPECT_GE(effect->IconPulseCount(), 1);
    // Frame by frame the count showed the old value, then the new one, once.
    EXPECT_EQ(frames, (std::vector<std::string>{"100", "150"}));
    // An offset left over here would shift every later count in the header.
    EXPECT_EQ(Header().GetModel()->Coin->CountOffset.Value(), 0);
    EXPECT_TRUE(Effects().GetModel()->Effects().empty());
}

TEST_F(HeaderTest, TwoCoinLinesHoldBackTheirSumAndEachGivesBackItsOwnShare) {
    Start();
    WalletService::I().AddCoin(10);
    WalletService::I().AddCoin(30 + 20);
    // Booster lines have no flight here: three lines are given but two are queued. The text holds
    // back 30 + 20 of the 60 and shows 10.
    Header().RegisterItemAddEffects({{ItemType::Coin, 30}, {ItemType::Booster, 1}, {ItemType::Coin, 20}});
    EXPECT_EQ(CoinText(), "10");
    EXPECT_EQ(Effects().GetModel()->Effects().size(), 2u);

    std::vector<std::string> seen{CoinText()};
    PlayToEnd([&] {
        if (seen.back() != CoinText())
            seen.push_back(CoinText());
    });
    // Each line gives back its own share as it ends, in the order given: 10 + 30 = 40, then 40 +
    // 20 = 60.
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "40", "60"}));
}

TEST_F(HeaderTest, CoinsWithoutAFlyInShowAtOnce) {
    Start();
    WalletService::I().AddCoin(40);
    EXPECT_EQ(CoinText(), "40");
    // Spending shows at once too, as nothing is held back: 40 - 15 = 25.
    WalletService::I().RemoveCoin(15);
    EXPECT_EQ(CoinText(), "25");
}

TEST_F(HeaderTest, WithNoFlyInQueueNothingIsHeldBack) {
    Start();
    // Takes the queue away from the global UI. Without a flight nothing would give the coins back,
    // so the header must not hold them back either.
    Ui()._itemAddEffect.Reset();
    WalletService::I().AddCoin(50);
    Header().RegisterItemAddEffects({{ItemType::Coin, 50}});
    EXPECT_EQ(CoinText(), "50");
}

TEST_F(HeaderTest, CoinOnlyHidesTheHeartsWhateverTheCountAndDefaultBringsThePlusBackBelowTheMaximum) {
    Start();
    auto* heart = Header().Heart();
    auto* add = heart->_addButton.Get();
    auto* container = Header()._coinBtnOffsetContainer.Get();
    struct Row {
        int Missing;
        HeaderContentMode Mode;
        bool HeartsShown, PlusShown;
        glm::vec2 CoinPlace;
    };
    const glm::vec2 coinOnly = Header()._coinBtnOffsetWhenCoinOnly;
    // The rows build on one another. The third removes two hearts while they are hidden, and the
    // fourth removes none but still finds them missing, so the plus appears.
    for (Row r : {Row{0, HeaderContentMode::CoinOnly, false, false, coinOnly},
                  Row{0, HeaderContentMode::Default, true, false, {0, 0}},
                  Row{2, HeaderContentMode::CoinOnly, false, false, coinOnly},
                  Row{0, HeaderContentMode::Default, true, true, {0, 0}}}) {
        if (r.Missing) {
            ASSERT_TRUE(HeartService::I().RemoveHeart(r.Missing));
        }
        Header().SetContentMode(r.Mode);
        EXPECT_EQ(heart->GetGameObject().ActiveSelf(), r.HeartsShown);
        EXPECT_EQ(add->GetGameObject().ActiveSelf(), r.PlusShown);
        // The coin button moves to its own place when it stands alone, and must return to zero
        // offset with the hearts.
        EXPECT_EQ(container->AnchoredPosition(), r.CoinPlace);
        EXPECT_TRUE(Header().Coin()->GetGameObject().ActiveSelf());
    }
}

TEST_F(HeaderTest, AHideDuringTheShowSlideStopsItAndSlidesBack) {
    Start();
    auto* root = Header()._root.Get();
    EXPECT_FALSE(root->GetGameObject().ActiveSelf()) << "made hidden";
    int shownDone = 0, hiddenDone = 0;
    Header().SetVisible(true, true, [&] { ++shownDone; });
    EXPECT_TRUE(root->GetGameObject().ActiveSelf());
    RunSeconds(0.1);
    float midway = root->AnchoredPosition().y;
    // The hidden place has the larger y, so the bar is above its shown place and comes down; 0.1 s
    // in, it is between the two.
    EXPECT_GT(midway, Header()._showPos.y);
    EXPECT_LT(midway, Header()._hidePos.y);
    Header().SetVisible(false, true, [&] { ++hiddenDone; });
    RunSeconds(0.5);
    // The show that was cut off never reports its end, even after the hide is done. Code waiting
    // for that callback must allow for a hide in between.
    EXPECT_EQ(shownDone, 0);
    EXPECT_EQ(hiddenDone, 1);
    EXPECT_FALSE(root->GetGameObject().ActiveSelf());
    // Exactly the hidden place: the way back starts midway but ends where a full slide would.
    EXPECT_EQ(root->AnchoredPosition(), Header()._hidePos);

    Header().SetVisible(true, false, [&] { ++shownDone; });
    // Without a slide the bar is in place before any frame has run.
    EXPECT_EQ(root->AnchoredPosition(), Header()._showPos);
    EXPECT_TRUE(root->GetGameObject().ActiveSelf());
    RunSeconds(0.5);
    EXPECT_EQ(shownDone, 0) << "no callback without a slide";
}

TEST_F(HeaderTest, ClicksBeforeTheSceneAllowsInputAreDropped) {
    Start();
    // A heart must be missing, or the plus button tapped below would be hidden.
    ASSERT_TRUE(HeartService::I().RemoveHeart(1));
    Header().SetContentMode(HeaderContentMode::Default);
    Header().SetVisible(true, false);
    int coin = 0, heart = 0, setting = 0;
    Header().OnCoinClick().Subscribe([&](Engine::Unit) { ++coin; }).AddTo(&Header());
    Header().OnClickHeart().Subscribe([&](Engine::Unit) { ++heart; }).AddTo(&Header());
    Header().OnClickSetting().Subscribe([&](Engine::Unit) { ++setting; }).AddTo(&Header());
    auto tapAll = [&] {
        Tap(Header().Coin()->_addButton);
        Tap(Header().Heart()->_addButton);
        Tap(Header()._settingBtn);
    };
    tapAll();
    EXPECT_EQ(coin + heart + setting, 0);
    Header().GetModel()->SetCanInput(true);
    tapAll();
    // One each, although all were tapped twice: the clicks made before input was allowed are lost,
    // not kept for later.
    EXPECT_EQ(coin, 1);
    EXPECT_EQ(heart, 1);
    EXPECT_EQ(setting, 1);
    // A second gate besides the model's flag: input is still allowed there, yet the block stops
    // all three buttons and the sum stays 3.
    Header().SetInputBlock(true);
    tapAll();
    EXPECT_EQ(coin + heart + setting, 3);
}

TEST_F(HeaderTest, TheHeaderIsMadeOncePerRunAndKeptAcrossScenes) {
    Start();
    auto model = Header().GetModel();
    Header().GetModel()->SetCanInput(true);
    // A second Init keeps the model, and with it the input flag set just before; a new model would
    // drop what others hold on to.
    Header().Init();
    EXPECT_EQ(Header().GetModel(), model);
    EXPECT_TRUE(model->CanInput);
    H().LoadScene("Next", [](Engine::Scene&) {});
    ASSERT_NE(GlobalUI::I(), nullptr);
    // Read through the global instance after the scene change, to show that the header found there
    // still has the same model.
    EXPECT_EQ(GlobalUI::I()->Header()->GetModel(), model);
}

} // namespace
