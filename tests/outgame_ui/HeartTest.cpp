// The hearts widget's countdown and count, and the refill popup's offers.
#include <string>

#include "app/popup/PopupManager.h"
#include "app/ui/GlobalUI.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/heart/HeartService.h"
#include "outgame/heart/HeartStatusData.h"
#include "outgame/heart_ui/HeartRecoveryPopup.h"
#include "outgame/heart_ui/HeartVM.h"
#include "outgame/wallet/WalletService.h"
#include "tests/outgame_ui/OutGameUIFixture.h"

namespace {

class HeartWidgetTest : public OutGameUITest::OutGameUIFixture {
protected:
    // The widget is looked up again on each call. Start has to run first, because the chain goes
    // through the global UI root that Start builds.
    HeartVM& Heart() { return *Header().Heart(); }
    std::string Timer() { return Heart()._timerText.Get()->GetText(); }
    std::string Count() { return Heart()._heartCountText.Get()->GetText(); }
};

TEST_F(HeartWidgetTest, RemainTimeTexts) {
    struct Row {
        std::int64_t Seconds;
        const char* Text;
    };
    // Larger units appear only once they are reached: 3599 still has two fields, 3600 gains hours,
    // and 90061 = 86400 + 3600 + 60 + 1 gains days as a fourth field. The rows on both sides of
    // the hour pin the switch.
    for (Row r : {Row{0, "00:00"}, Row{59, "00:59"}, Row{3599, "59:59"}, Row{3600, "01:00:00"},
                  Row{3725, "01:02:05"}, Row{86399, "23:59:59"}, Row{90061, "01:01:01:01"}})
        EXPECT_EQ(HeartVM::FormatRemainTime(r.Seconds), r.Text) << r.Seconds;
}

TEST_F(HeartWidgetTest, TheCountdownRunsOverARefillToTheMaximum) {
    Start();
    EXPECT_EQ(Timer(), "MAX");
    ASSERT_TRUE(HeartService::I().RemoveHeart(2)); // 3 of 5: the next heart in one interval
    EXPECT_EQ(Count(), "3");
    EXPECT_EQ(Timer(), "30:00");
    Elapse(60);
    EXPECT_EQ(Timer(), "29:00");
    // With the 60 seconds before, this makes exactly 1800, one full interval. One heart comes back
    // and the countdown starts afresh at 30:00 for the second one.
    Elapse(1740);
    EXPECT_EQ(Count(), "4");
    EXPECT_EQ(Timer(), "30:00");
    Elapse(1800);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Timer(), "MAX");
}

TEST_F(HeartWidgetTest, APauseOfTenMinutesIsRightTheFirstFrameBack) {
    Start();
    ASSERT_TRUE(HeartService::I().RemoveHeart(1));
    EXPECT_EQ(Timer(), "30:00");
    auto& runtime = H().Runtime();
    runtime.SetPaused(true);
    // The clock moves while the runtime is paused and no frame runs, so the widget cannot have
    // counted this time itself. One frame after the resume must show 1800 - 600 = 1200 seconds, or
    // 20:00.
    clock.Advance(600);
    runtime.SetPaused(false);
    H().RunFrames(1);
    EXPECT_EQ(Timer(), "20:00");
    // Away past the refill: full again at the first frame.
    runtime.SetPaused(true);
    // 1500 seconds is more than the 1200 left, so the missing heart has come back within the
    // pause.
    clock.Advance(1500);
    runtime.SetPaused(false);
    H().RunFrames(1);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Timer(), "MAX");
}

TEST_F(HeartWidgetTest, AboveTheMaximumTheCountStopsAtTheShownLimitInTheOverflowColour) {
    Start();
    auto& model = *Heart().GetModel();
    // This is a copy, loaded straight into the widget's model. The service keeps its plain five
    // hearts, which is why loading its value again further down brings back the normal look.
    HeartStatusData seven = HeartService::I().Status.Value();
    seven.ExtraCount = 2; // 5 normal + 2 extra
    model.Load(seven);
    EXPECT_EQ(Count(), "5");
    EXPECT_EQ(Heart()._heartCountText.Get()->GetColor(), Heart()._overflowHeratCountColor);
    // The count text stays at the display limit of 5, so the plus mark is what tells the player
    // that there are more.
    EXPECT_TRUE(Heart()._heartCountPlus.Get()->ActiveSelf());
    EXPECT_FALSE(Heart()._addButton.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Timer(), "MAX");

    model.Load(HeartService::I().Status.Value());
    EXPECT_EQ(Heart()._heartCountText.Get()->GetColor(), Heart()._defaultHeratCountColor);
    EXPECT_FALSE(Heart()._heartCountPlus.Get()->ActiveSelf());
}

TEST_F(HeartWidgetTest, UnlimitedHeartsCountDownToTheirEndWithTheIcon) {
    Start();
    HeartService::I().AddInfiniteHeart(3600);
    EXPECT_TRUE(Heart()._infiniteIcon.Get()->ActiveSelf());
    EXPECT_EQ(Timer(), "01:00:00");
    // One second past the end rather than right on it. The normal hearts were full all along, so
    // the text goes to MAX and not to a refill countdown.
    Elapse(3601);
    EXPECT_FALSE(Heart()._infiniteIcon.Get()->ActiveSelf());
    EXPECT_EQ(Timer(), "MAX");
}

TEST_F(HeartWidgetTest, ASecondOpenReturnsThePopupAlreadyOpen) {
    Start();
    ASSERT_TRUE(HeartService::I().RemoveHeart(1));
    auto* first = Heart().ShowHeartRecoveryPopup({}, true);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Heart().ShowHeartRecoveryPopup({}, true), first);
    EXPECT_EQ(Ui().Popup()->StackCount(), 1);
    EXPECT_EQ(first->_remainTimeText.Get()->GetText(), "30:00");
    Elapse(60);
    EXPECT_EQ(first->_remainTimeText.Get()->GetText(), "29:00") << "the open popup follows the countdown";
    RunSeconds(0.5);
    Tap(first->_closeBtn);
    // Tap runs just three frames, so the close gets another half second before the popup is
    // expected to be gone. The pointer in `first` is not used after this.
    RunSeconds(0.5);
    EXPECT_EQ(Heart().RecoveryPopup(), nullptr);
    EXPECT_EQ(Ui().Popup()->StackCount(), 0);
    // The widget must have let go of the closed popup, or this call would hand back the old one
    // instead of opening another.
    auto* again = Heart().ShowHeartRecoveryPopup({}, true);
    EXPECT_NE(again, nullptr);
}

// One offer of the refill popup: the set-up, what it shows, and what a press does.
struct Offer {
    // Becomes the suffix of the test's name, so it has to be unique among the rows and made of
    // letters, digits or underscores.
    const char* Name;
    bool FirstFree, FullByCoin;
    // Missing hearts are taken from a full five, and the coins are added to the wallet after
    // Start.
    int Missing, Coins;
    bool FreeShown;
    // Price and added hearts are checked on the free offer too, where the button that costs coins
    // is hidden.
    const char* Price;
    const char* Adds;
    int HeartsAfter, CoinsAfter, ShopCalls;
    bool ClosedAfter;
};

// The fixture already derives from the test base class, so just the parameter interface is added.
// TestWithParam would bring in that base a second time.
class RefillOfferTest : public HeartWidgetTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(RefillOfferTest, ShowsTheOfferAndAPressRefillsOrGoesToTheShop) {
    const Offer& o = GetParam();
    // The flags go in as parameters before the services start. Hearts and coins are changed
    // afterwards, on the running services.
    Start({{"heart_recovery_first_free", o.FirstFree ? 1.0f : 0.0f},
           {"heart_recovery_by_coin_full", o.FullByCoin ? 1.0f : 0.0f}});
    ASSERT_TRUE(HeartService::I().RemoveHeart(o.Missing));
    WalletService::I().AddCoin(o.Coins);
    int shop = 0;
    auto* popup = Heart().ShowHeartRecoveryPopup([&] { ++shop; }, false);
    ASSERT_NE(popup, nullptr);
    RunSeconds(0.4);
    // One button shows at a time, and the row says which. The other one must be inactive, not
    // merely disabled.
    auto* shown = o.FreeShown ? popup->_freeBtn.Get() : popup->_recoveryBtn.Get();
    auto* hidden = o.FreeShown ? popup->_recoveryBtn.Get() : popup->_freeBtn.Get();
    EXPECT_TRUE(shown->GetGameObject().ActiveSelf());
    EXPECT_TRUE(shown->Interactable());
    EXPECT_FALSE(hidden->GetGameObject().ActiveSelf());
    EXPECT_EQ(popup->_recoveryCoinText.Get()->GetText(), o.Price);
    EXPECT_EQ(popup->_recoveryCountText.Get()->GetText(), o.Adds);
    // Still the count before the press: 5 - 2 = 3 in the rows below.
    EXPECT_EQ(popup->_heartCountText.Get()->GetText(), std::to_string(5 - o.Missing));

    Tap(&shown->GetGameObject());
    RunSeconds(0.5);
    EXPECT_EQ(HeartService::I().Status.Value().HeartCount(), o.HeartsAfter);
    EXPECT_EQ(WalletService::I().Coin.Value(), o.CoinsAfter);
    EXPECT_EQ(shop, o.ShopCalls);
    // A closed popup must be gone from both places, the widget's pointer and the popup stack.
    EXPECT_EQ(Heart().RecoveryPopup() == nullptr, o.ClosedAfter);
    EXPECT_EQ(Ui().Popup()->StackCount(), o.ClosedAfter ? 0 : 1);
}

// A heart costs 100 coins. One heart out of 150 coins leaves 50, and a full refill of two costs
// 200, so 250 also leaves 50. With 150 coins the full refill cannot be paid, and hearts and coins
// stay at 3 and 150.
INSTANTIATE_TEST_SUITE_P(
    Offers, RefillOfferTest,
    ::testing::Values(
        // The first refill is free and fills every missing heart, spending nothing.
        Offer{"FreeFirst", true, false, 2, 0, true, "200", "+2", 5, 0, 0, true},
        Offer{"OneHeartByCoin", false, false, 2, 150, false, "100", "+1", 4, 50, 0, true},
        Offer{"FullRefillByCoin", false, true, 2, 250, false, "200", "+2", 5, 50, 0, true},
        // Short of coins: nothing spent, the shop action runs and the popup stays open.
        Offer{"CoinsShortGoToTheShop", false, true, 2, 150, false, "200", "+2", 3, 150, 1, false}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
