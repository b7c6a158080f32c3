// Boosters in play: taken from the stock, bought for coins or with a video, the hammer aimed at a ball,
// and a cancel that puts one use back.
#include "tests/game_stage/StageFixture.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/stage/InGameBoosterBuyPopup.h"
#include "game/stage/InGameSceneVM.h"
#include "game/stage/InGameUIVM.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/piece/PieceVM.h"
#include "outgame/booster/BoosterService.h"
#include "outgame/wallet/WalletService.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"

namespace StageTest {
namespace {

using namespace ProjectName::InGame;

// Each test fixes the hammer's stock after the boot, or compares it with a reading taken first, so
// none depends on what a fresh install hands out. The helpers need a running stage, since they
// reach into the HUD and the board.
class BoosterFlow : public StageFixture {
protected:
    // Both boosters unlocked from stage 1, the hammer at 50 coins.
    void BootWithBoosters() {
        // The price and unlock level are edited and published before the boot, because the stage
        // works from the data published by then.
        EditSource("game/booster.json", [](nlohmann::ordered_json& d) {
            for (auto& row : d["booster"]) {
                row["unlock_stage_level"] = 1;
                row["coin_price"] = 50;
            }
        });
        Publish();
        BootToStage();
    }
    int Stock(BoosterType type) { return BoosterService::I().GetCount(type); }
    // Leaves exactly the given count: with 2 in stock and 1 wanted, it removes 2 and then adds 1.
    // The service is changed behind the HUD's back, so the booster's model is told to read the
    // count again.
    void SetStock(BoosterType type, int count) {
        BoosterService::I().Remove(type, Stock(type));
        BoosterService::I().Add(type, count);
        Hud()->GetModel()->Booster(type)->UpdateCount();
    }
    // A path that finds nothing gives false just like a hidden object, and an inactive parent
    // hides its children too. A false result therefore doesn't prove that the object exists.
    bool Shown(const char* path) {
        auto* object = H().Find(path);
        return object && object->ActiveInHierarchy();
    }
    void PressHammer() { Tap("InGameCanvas/Footer/HammerBoosterBtn"); }
    // Expects the hammer press to have opened the offer already. A failed assert here leaves only
    // this helper, and the calling test goes on.
    void BuyWith(const char* button) {
        ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameBoosterBuyPopup>() != nullptr; }, 2.0));
        Wait(0.5);
        TapButtonOf(*Popup<InGameBoosterBuyPopup>(), std::string("Panel/") + button);
    }
    // Reads the first ball as a sample for the whole board, so at least one ball must be left.
    PieceTapMode BallMode() { return Board()->Pieces()[0]->GetModel()->TapMode(); }
};

TEST_F(BoosterFlow, EachWayOfTakingTheHammerEntersAimingAndACancelPutsOneUseBack) {
    BootWithBoosters();
    struct Way {
        const char* Name;
        int Stock;
        const char* BuyButton; // null: from the stock
        int CoinsSpent;
        int StockAfterCancel;
    };
    // In the stock row the count goes 2, 1 while aiming, then 2 after the cancel. In the coins row
    // it is 0, stays 0 while aiming because the bought use is already taken, and ends at 1 with 50
    // coins gone.
    const Way ways[] = {
        {"stock", 2, nullptr, 0, 2},
        {"coins", 0, "BuyByCoinBtn", 50, 1},
        {"video", 0, "BuyByAdBtn", 0, 1},
    };
    // The rows share one booted stage, so each must leave aiming before the next begins. Stock is
    // set and coins are read afresh per row, because the coins row spends 50 for good.
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        SetStock(BoosterType::Hammer, way.Stock);
        const int coins = Coins();
        PressHammer();
        if (way.BuyButton) {
            // The outcome is queued before BuyWith taps the button, so it is there when the video
            // starts.
            if (std::string(way.BuyButton) == "BuyByAdBtn")
                Sdk::Services::Simulated<Sdk::SimulatedAdMediation>().RewardedShows().Push(
                    {Sdk::RewardedOutcome::WatchedToEnd});
            BuyWith(way.BuyButton);
            // Only a purchase needs this wait, which leaves time for a video to play out. From the
            // stock, aiming is expected within the frames that Tap runs.
            ASSERT_TRUE(H().RunUntil([&] { return Hud()->IsAimingBooster(); }, 20.0));
        }
        EXPECT_TRUE(Hud()->IsAimingBooster());
        EXPECT_EQ(Stock(BoosterType::Hammer), way.BuyButton ? 0 : way.Stock - 1);
        EXPECT_EQ(Coins(), coins - way.CoinsSpent);
        EXPECT_FALSE(Shown("InGameCanvas/Footer")) << "the bars hide while aiming";
        EXPECT_TRUE(Shown("InGameCanvas/BoosterActionFooter"));
        EXPECT_TRUE(Shown("InGameCanvas/Tips"));
        EXPECT_EQ(BallMode(), PieceTapMode::Hammer);
        Wait(0.5);
        Tap("InGameCanvas/BoosterActionFooter/CancelBoosterBtn");
        EXPECT_FALSE(Hud()->IsAimingBooster());
        EXPECT_EQ(Stock(BoosterType::Hammer), way.StockAfterCancel);
        EXPECT_EQ(Coins(), coins - way.CoinsSpent) << "a cancel refunds a use, not coins";
        EXPECT_TRUE(Shown("InGameCanvas/Footer"));
        EXPECT_FALSE(Shown("InGameCanvas/BoosterActionFooter"));
        EXPECT_EQ(BallMode(), PieceTapMode::Move);
        Wait(0.5);
    }
}

TEST_F(BoosterFlow, AVideoThatGivesNoRewardLeavesTheOfferOpenAndShortCoinsCannotBuy) {
    BootWithBoosters();
    SetStock(BoosterType::Hammer, 0);
    // Emptying the wallet puts the player below the price of 50, which the second half of the test
    // relies on.
    WalletService::I().RemoveCoin(Coins());
    PressHammer();
    Sdk::Services::Simulated<Sdk::SimulatedAdMediation>().RewardedShows().Push(
        {Sdk::RewardedOutcome::ClosedEarly});
    BuyWith("BuyByAdBtn");
    // The expected result is that nothing changes, so there is no condition to wait for; a fixed
    // time is run instead.
    Wait(6.0);
    EXPECT_NE(Popup<InGameBoosterBuyPopup>(), nullptr);
    EXPECT_FALSE(Hud()->IsAimingBooster());
    TapButtonOf(*Popup<InGameBoosterBuyPopup>(), "Panel/BuyByCoinBtn");
    EXPECT_FALSE(Hud()->IsAimingBooster()) << "the coin button is off without the coins";
    EXPECT_EQ(Stock(BoosterType::Hammer), 0);
}

TEST_F(BoosterFlow, TheAimedHammerRemovesTheTappedBallAndTheHudComesBack) {
    BootWithBoosters();
    SetStock(BoosterType::Hammer, 1);
    PressHammer();
    ASSERT_TRUE(Hud()->IsAimingBooster());
    Wait(0.5);
    // Any ball will do: unlike TapSolvingBall, the hammer doesn't ask whether the path ahead is
    // free.
    auto* ball = Board()->Pieces()[0];
    ASSERT_TRUE(H().Runtime().GetSystem<Engine::EventSystem>().TapObject(ball->GetGameObject()));
    H().RunFrames(3);
    EXPECT_FALSE(Shown("InGameCanvas/BoosterActionFooter")) << "no cancel during the strike";
    // The hammer swings over the ball first; the ball bursts only when it has come down.
    auto* found = ball->GetTransform().Find("HammerGimmick");
    ASSERT_NE(found, nullptr);
    // Held through a reference because the hammer object may be destroyed when it lands. The later
    // check accepts a null reference as well as an inactive object.
    auto hammer = Engine::RefOf(&found->GetGameObject());
    EXPECT_TRUE(hammer->ActiveInHierarchy());
    Wait(0.5);
    EXPECT_TRUE(ball->_ballRoot->ActiveSelf()) << "still whole while the hammer is up";
    ASSERT_TRUE(H().RunUntil([&] { return !ball->_ballRoot->ActiveSelf(); }, 3.0));
    EXPECT_TRUE(hammer.Get() == nullptr || !hammer->ActiveInHierarchy()) << "gone as it lands";
    // Aiming ends later than the burst, so it gets a wait of its own before the stock and the
    // footer are checked.
    ASSERT_TRUE(H().RunUntil([&] { return !Hud()->IsAimingBooster(); }, 10.0));
    EXPECT_EQ(Stock(BoosterType::Hammer), 0);
    EXPECT_TRUE(Shown("InGameCanvas/Footer"));
}

// Boots without BootWithBoosters, which would lower the unlock level to 1 and open the hammer.
TEST_F(BoosterFlow, ALockedBoosterIgnoresPresses) {
    BootToStage(); // the sample unlocks the hammer at stage 4
    const int stock = Stock(BoosterType::Hammer);
    PressHammer();
    EXPECT_FALSE(Hud()->IsAimingBooster());
    EXPECT_EQ(Popup<InGameBoosterBuyPopup>(), nullptr);
    EXPECT_EQ(Stock(BoosterType::Hammer), stock);
    EXPECT_TRUE(Shown("InGameCanvas/Footer/HammerBoosterBtn/LockCover"));
}

} // namespace
} // namespace StageTest
