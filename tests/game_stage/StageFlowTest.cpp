// A stage played end to end from a fresh install: clear, failures and revives, quit, restart, the route
// home, and what a new start reads back.
#include "tests/game_stage/StageFixture.h"

#include "app/scene/HomeSceneContext.h"
#include "data/model/DBModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/home_simple/SimpleHomeSceneVM.h"
#include "game/stage/InGameClearPopup.h"
#include "game/stage/InGameFailPopups.h"
#include "game/stage/InGameSceneVM.h"
#include "game/stage/InGameUIVM.h"
#include "ingame/flight/FlightPlan.h"
#include "outgame/win_streak/WinStreakService.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/review/SimulatedReview.h"

namespace StageTest {
namespace {

using namespace ProjectName::InGame;
using SampleGameEngine::StateType;

// SetFirstStage and BombFirstStage edit the master data, so the tests call them before
// BootToStage, which then builds the stage from the changed rows. State and Moves look the scene
// up again on each call, so they stay usable after a reload, but they go through Scene() without a
// null check and need a loaded stage.
class StageFlow : public StageFixture {
protected:
    StateType State() { return Scene()->GetModel()->Game->State.CurrentState.Value(); }
    int Moves() { return Scene()->GetModel()->Game->MoveCount.Value(); }
    // Stage 1 with the board of another content and a move budget.
    void SetFirstStage(int contentId, int moveCount) {
        EditSource("game/stage_normal.json", [&](nlohmann::ordered_json& d) {
            d["stage_normal"][0]["content_id"] = contentId;
            d["stage_normal"][0]["move_count"] = moveCount;
            d["stage_normal"][0]["tutorial_id"] = 0;
        });
        Publish();
    }
    // A lone ball boxed in by bombs: any tap sets one off.
    void BombFirstStage() {
        EditSource("game/stage_content.json", [&](nlohmann::ordered_json& d) {
            // Cell code 3 is a bomb. The four cells share one neighbour, row index 1 at col_5, so
            // the bombs stand above, left, right and below the ball there and a flight in each of
            // the four straight directions meets one.
            auto& rows = d["stage_content"];
            rows[0]["col_5"] = "3";
            rows[1]["col_4"] = "3";
            rows[1]["col_6"] = "3";
            rows[2]["col_5"] = "3";
        });
        EditSource("game/stage_normal.json",
                   [&](nlohmann::ordered_json& d) { d["stage_normal"][0]["tutorial_id"] = 0; });
        Publish();
    }
    // Out of moves on stage 1 (a three-ball board with one move): the revive offer is up.
    void FailByMoves() {
        // Needs SetFirstStage(3, 1) beforehand: with one move in the budget, the single solving
        // tap uses it up while balls remain. The ASSERT macros return from this helper alone,
        // which is why it has to be void.
        BootToStage();
        ASSERT_TRUE(TapSolvingBall());
        ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameConfirmOverPopup>() != nullptr; }, 10.0))
            << "no revive offer after running out of moves";
        ASSERT_EQ(State(), StateType::Fail);
        EXPECT_EQ(Scene()->GetModel()->Game->FailType, SampleGameEngine::FailType::OutOfMoves);
        Wait(0.5); // the show animation
    }
    // Outcomes pushed on RewardedShows() are queued for the coming rewarded videos, so a test
    // pushes one before it taps the ad button.
    Sdk::SimulatedAdMediation& Ads() { return Sdk::Services::Simulated<Sdk::SimulatedAdMediation>(); }
};

TEST_F(StageFlow, FirstStageClearedByTapsPaysItsCoinsAndLeadsToStageTwoAndSurvivesARestart) {
    BootToStage();
    // Read after the boot and before the clear, so the reward is checked as a difference and the
    // starting balance of a fresh install does not matter.
    const int coinsBefore = Coins();
    EXPECT_EQ(Hud()->_titleText.Get()->GetText(), "Level 1");
    ASSERT_TRUE(ClearByTaps());
    EXPECT_EQ(StageCount(), 2) << "the count is saved as the clear starts";
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameClearPopup>() != nullptr; }, 10.0));
    Wait(0.5);
    auto* popup = Popup<InGameClearPopup>();
    EXPECT_EQ(popup->_clearRewardCoinText.Get()->GetText(), "+20");
    TapButtonOf(*popup, "BtnArea/NextBtn");
    ASSERT_TRUE(WaitForStage(2, 20.0)) << ActiveScene();
    EXPECT_EQ(Coins(), coinsBefore + 20);
    EXPECT_EQ(Hud()->_titleText.Get()->GetText(), "Level 2");

    // The second boot works on what the first run saved. Reaching stage 2 with the same balance
    // shows that both the count and the coins were written, and that the reward is not paid again
    // on load.
    Boot();
    ASSERT_TRUE(WaitForStage(2)) << "a new start continues with stage 2";
    EXPECT_EQ(Coins(), coinsBefore + 20);
}

TEST_F(StageFlow, TheClearThatReachesTheReviewStageAsksForAReviewOncePerVersion) {
    // Clearing stage 1 raises the stage count from 1 to 2, so a threshold of 2 makes this the
    // clear that reaches the review stage.
    SetParameter("show_review_stage", 2);
    BootToStage();
    auto review = [] { return Sdk::Services::Simulated<Sdk::SimulatedReview>().LaunchCount(); };
    ASSERT_TRUE(ClearByTaps());
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameClearPopup>() != nullptr; }, 10.0));
    EXPECT_EQ(review(), 1) << "the prompt runs before the clear popup";
    EXPECT_FALSE(Shared::Database::DBModel::I().Player.PlayerInfo.Value()->EnableReview)
        << "the prompt is spent for this version";

    // The next clear reaches the review stage too, but this version has asked already.
    SetParameter("show_review_stage", 3);
    // Clearing stage 2 takes the count to 3 and meets the new threshold, so it is the saved
    // EnableReview flag that has to hold the prompt back.
    Boot();
    ASSERT_TRUE(WaitForStage(2));
    ASSERT_TRUE(ClearByTaps());
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameClearPopup>() != nullptr; }, 10.0));
    EXPECT_EQ(review(), 0) << "a new start of the same version does not ask again";
}

// Development builds (the test build is one) have the developer buttons; each ends the stage its own way.
TEST_F(StageFlow, TheDeveloperButtonsClearOrFailTheStageAtOnce) {
    BootToStage();
    Tap("InGameCanvas/DevButtons/FailBtn");
    EXPECT_EQ(State(), StateType::Fail);
    // Either popup counts as the fail screen. The second wait runs only if the first one timed
    // out, because || short-circuits, so it needs just a short limit to spot a game-over popup
    // already showing.
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameConfirmOverPopup>() != nullptr; }, 10.0) ||
                H().RunUntil([&] { return Popup<InGameOverPopup>() != nullptr; }, 1.0));

    // A failure leaves the stage count at 1, so the relaunch comes back to stage 1 with a stage
    // still in play for the clear button.
    Launch();
    ASSERT_TRUE(WaitForStage(1));
    Tap("InGameCanvas/DevButtons/ClearBtn");
    EXPECT_EQ(State(), StateType::Clear);
    EXPECT_TRUE(H().RunUntil([&] { return Popup<InGameClearPopup>() != nullptr; }, 10.0));
}

TEST_F(StageFlow, ClearWithTheVideoBonusGrantsTheRateTimesTheCoins) {
    BootToStage();
    const int coinsBefore = Coins();
    ASSERT_TRUE(ClearByTaps());
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameClearPopup>() != nullptr; }, 10.0));
    Wait(1.0);
    TapButtonOf(*Popup<InGameClearPopup>(), "BtnArea/NextWithAdBtn");
    ASSERT_TRUE(WaitForStage(2, 30.0));
    // The rate multiplies the reward and is not paid on top of it: 20 * 3 = 60 in all, where a
    // separate bonus would give 20 + 60 = 80.
    EXPECT_EQ(Coins(), coinsBefore + 60) << "20 coins at the rate 3";
}

TEST_F(StageFlow, OutOfMovesRevivedByCoinsAddsTheMovesAndSpendsThePrice) {
    SetFirstStage(3, 1);
    FailByMoves();
    const int coins = Coins();
    // The revive costs 100 coins, so a smaller balance is reported here and not as a wait for
    // Playing that times out.
    ASSERT_GE(coins, 100);
    TapButtonOf(*Popup<InGameConfirmOverPopup>(), "ReviveByCoinBtn");
    ASSERT_TRUE(H().RunUntil([&] { return State() == StateType::Playing; }, 5.0));
    // The budget of 1 was used up, so the count goes from 0 to 5: the revive adds five moves.
    EXPECT_EQ(Moves(), 5);
    EXPECT_EQ(Coins(), coins - 100);
    EXPECT_FALSE(Hud()->_inputBlock.Get()->ActiveSelf()) << "the HUD takes taps again";
}

TEST_F(StageFlow, AVideoReviveWithoutTheRewardShowsTheOfferAgainAndAWatchedOneRevives) {
    SetFirstStage(3, 1);
    FailByMoves();
    Ads().RewardedShows().Push({Sdk::RewardedOutcome::ClosedEarly});
    // Kept just to compare addresses: the popup that follows the unrewarded video must be another
    // object, so the old one still closing is not taken for the new offer.
    auto* first = Popup<InGameConfirmOverPopup>();
    TapButtonOf(*first, "ReviveByAdBtn");
    ASSERT_TRUE(H().RunUntil(
        [&] {
            return Popup<InGameConfirmOverPopup>() != nullptr && Popup<InGameConfirmOverPopup>() != first;
        },
        20.0))
        << "a video closed early leaves the player an offer";
    // The stage stays failed until a reward arrives; a video closed early must not resume play.
    EXPECT_EQ(State(), StateType::Fail);
    Wait(1.0);
    Ads().RewardedShows().Push({Sdk::RewardedOutcome::WatchedToEnd});
    TapButtonOf(*Popup<InGameConfirmOverPopup>(), "ReviveByAdBtn");
    ASSERT_TRUE(H().RunUntil([&] { return State() == StateType::Playing; }, 20.0));
    EXPECT_EQ(Moves(), 5);
}

TEST_F(StageFlow, ABombStrikeOffersARevivalOfOneMove) {
    BombFirstStage();
    BootToStage();
    ASSERT_TRUE(TapBallEndingIn(static_cast<int>(FlightEnd::BombStrike)));
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameConfirmOverByBombPopup>() != nullptr; }, 10.0));
    EXPECT_EQ(Scene()->GetModel()->Game->FailType, SampleGameEngine::FailType::BombExploded);
    // Read after the strike, so whatever the tap itself cost is already in the number and the
    // check sees the revive alone: one move, where running out of moves gives five.
    const int moves = Moves();
    Wait(0.5);
    TapButtonOf(*Popup<InGameConfirmOverByBombPopup>(), "ReviveByCoinBtn");
    ASSERT_TRUE(H().RunUntil([&] { return State() == StateType::Playing; }, 5.0));
    EXPECT_EQ(Moves(), moves + 1);
}

TEST_F(StageFlow, ClosingTheOfferLeadsToRetryAndRetryRestartsTheSameStage) {
    SetFirstStage(3, 1);
    FailByMoves();
    // The pointer serves only as a mark of the old scene and is not dereferenced after the reload.
    auto* firstScene = Scene();
    TapButtonOf(*Popup<InGameConfirmOverPopup>(), "Panel/CloseBtn");
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameOverPopup>() != nullptr; }, 5.0));
    Wait(0.5);
    TapButtonOf(*Popup<InGameOverPopup>(), "ResetBtn");
    // Scene() can be null while the reload is under way, so it is tested first; the started check
    // keeps the reads below off a stage that is still being set up.
    ASSERT_TRUE(H().RunUntil([&] { return Scene() && Scene() != firstScene && Scene()->IsStarted(); }, 20.0));
    EXPECT_EQ(Scene()->GetModel()->StageTotalCount(), 1);
    EXPECT_EQ(StageCount(), 1);
    // A fresh budget: the retry starts from move_count again instead of carrying over the 0 left
    // by the failure.
    EXPECT_EQ(Moves(), 1);
}

TEST_F(StageFlow, QuittingARunningWinStreakAsksFirstThenGoesHomeAndResetsIt) {
    // Unlocking the streak at stage 1 lets the very first clear count, so the streak is above 0 on
    // stage 2 and the home button has a reason to ask.
    SetParameter("win_streak_unlock_stage", 1);
    // With 0 the way home leads to Home_Simple, the scene waited for below; StageNoAds sets 1 and
    // lands in Home_OutGame.
    SetParameter("is_home_outgame", 0);
    BootToStage();
    ASSERT_TRUE(ClearByTaps());
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameClearPopup>() != nullptr; }, 10.0));
    Wait(0.5);
    TapButtonOf(*Popup<InGameClearPopup>(), "BtnArea/NextBtn");
    ASSERT_TRUE(WaitForStage(2, 20.0));
    ASSERT_GT(WinStreakService::I().CurrentCount(), 0);
    Tap("InGameCanvas/Header/HomeBtn");
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameConfirmQuitPopup>() != nullptr; }, 5.0))
        << "a running streak asks before quitting";
    EXPECT_EQ(ActiveScene(), "InGame");
    Wait(0.5);
    TapButtonOf(*Popup<InGameConfirmQuitPopup>(), "QuitBtn");
    ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "Home_Simple"; }, 20.0));
    // Quitting costs the streak but no progress: the saved stage count stays at 2.
    EXPECT_EQ(WinStreakService::I().CurrentCount(), 0);
    EXPECT_EQ(StageCount(), 2);
}

TEST_F(StageFlow, WithNoStreakTheHomeButtonQuitsAtOnce) {
    SetParameter("is_home_outgame", 0);
    BootToStage();
    Tap("InGameCanvas/Header/HomeBtn");
    EXPECT_EQ(Popup<InGameConfirmQuitPopup>(), nullptr);
    ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "Home_Simple"; }, 20.0));
}

TEST_F(StageFlow, FromTheHomeLevelOnAClearGoesHomeAndPlayStartsTheNextStage) {
    // At level 1 the clear of stage 1 already leads home; without this parameter the same button
    // goes straight on to stage 2, as in the first test.
    SetParameter("ingame_to_home_stage_level", 1);
    SetParameter("is_home_outgame", 0);
    BootToStage();
    ASSERT_TRUE(ClearByTaps());
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameClearPopup>() != nullptr; }, 10.0));
    Wait(0.5);
    TapButtonOf(*Popup<InGameClearPopup>(), "BtnArea/NextBtn");
    ASSERT_TRUE(H().RunUntil(
        [&] { return H().Scenes().FindFirstObjectOfType<ProjectName::Home::SimpleHomeSceneVM>(); }, 20.0));
    Wait(1.0);
    // Looked up again after the wait, since the lambda above only tested the pointer and did not
    // keep it.
    auto* home = H().Scenes().FindFirstObjectOfType<ProjectName::Home::SimpleHomeSceneVM>();
    EXPECT_EQ(home->_inGameBtnText.Get()->GetText(), "LEVEL 2");
    Tap("HomeCanvas/InGameBtn");
    ASSERT_TRUE(WaitForStage(2, 20.0));
}

} // namespace
} // namespace StageTest
