// The game's state machine and move counter, driven through the stage bus by taps on a headless board.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/mvvm/Singleton.h"
#include "data/model/DBModel.h"
#include "engine/core/GameObject.h"
#include "engine/rx/MessageBroker.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/game_state/GameVM.h"
#include "ingame/headless/HeadlessBoard.h"
#include "ingame/messages/Messages.h"
#include "tests/support/Harness.h"
#include "tools/stage/StageBoard.h"

using namespace ProjectName::InGame;
using namespace ProjectName::InGame::Messages;
using SampleGameEngine::FailType;
using SampleGameEngine::StateType;

namespace {

// In seconds, and equal to the zero_move_count_gameover_delay row the fixture loads. The waits
// below are derived from it, so change both together.
constexpr double FailDelay = 0.5;

// The constructor loads the delay and starts the log, Start builds the board and the game, and Tap
// plays a move. Tests then read State, Game, Log and AllSolved, advancing H when a countdown has
// to run.
class GameStateTest : public ::testing::Test {
protected:
    GameStateTest() {
        std::string error;
        EXPECT_TRUE(Shared::Database::DBModel::I().Game.CacheFromJson(
            nlohmann::json::parse(R"({"parameter": [["id","keyword","number"], [],
                [1,"zero_move_count_gameover_delay",0.5]]})"),
            error))
            << error;
        auto& broker = Engine::Rx::MessageBroker::Default();
        // Subscribed before Start, so the log holds these messages in the order they arrive,
        // repeats included.
        broker.Receive<OnFail>().Subscribe([this](const OnFail&) { Log.push_back("OnFail"); });
        broker.Receive<DisableInput>().Subscribe(
            [this](const DisableInput&) { Log.push_back("DisableInput"); });
    }
    ~GameStateTest() override {
        // This body runs while H and the other members still exist. The fixture's share of the
        // game goes first, then the bus and the singletons, so no subscription or cached table
        // reaches the next test.
        Game.reset();
        Engine::Rx::MessageBroker::ResetForTests();
        Shared::SingletonRegistry::ResetAll();
    }

    // The board of `rows`, a game of `moves` around it, started, and its view-model listening on the bus.
    void Start(const std::vector<StageTool::CellRow>& rows, int moves) {
        // The ASSERT macros below return from the function they stand in, so Start has to return
        // void.
        auto board = StageTool::MakeBoard(rows, StageTool::DefaultSettings());
        ASSERT_TRUE(board->IsPlayable()) << *board->Error;
        Board = HeadlessBoard::Build(board);
        ASSERT_NE(Board, nullptr);
        // The game gets the same board that the headless view-model was built from, so a ball
        // solved by a tap counts in the game too.
        Game = std::make_shared<GameModel>(board, moves);
        Vm = Engine::GameObject::Create("Game")->AddComponent<SampleGameEngine::GameVM>();
        Vm->Init(Game);
        Vm->StartGame();
        // The board's "all solved" is wired by the board's own view-model in the scene; here it is the
        // headless one.
        Board->GetModel()->OnAllSolved.AsObservable().Subscribe([this](Engine::Unit) { ++AllSolved; });
    }
    // The time comes from the harness clock, so a tap made after RunSeconds carries a later time.
    HeadlessBoard::TapResult Tap(int ball) {
        return HeadlessBoard::TapBall(*Board, ball, H.Runtime().GetTime().TimeSinceStart);
    }
    StateType State() const { return Game->State.CurrentState.Value(); }

    // Declared first, so it is constructed before the other members and destroyed after them.
    TestSupport::Harness H;
    PuzzleBoardVM* Board = nullptr;
    std::shared_ptr<GameModel> Game;
    SampleGameEngine::GameVM* Vm = nullptr;
    std::vector<std::string> Log;
    int AllSolved = 0;
};

// Two balls that fly off the board upwards, and one below a bomb.
const std::vector<StageTool::CellRow> TwoFreeBalls{{"0", "1_1_1", "0", "1_1_2"}};
// Ball 0 shares the bomb's column and strikes it when tapped. Ball 1, two columns to the right,
// has a free way up.
const std::vector<StageTool::CellRow> BallUnderBomb{{"3"}, {"0"}, {"1_1_1", "0", "1_1_2"}};

TEST(StateModelTest, ClearAndFailAreFinalAndOnlyReviveLeavesFail) {
    struct Case {
        StateType From, Asked, Expected;
    };
    // NotStarted may go straight to Clear, without Playing in between. Asking for Playing does not
    // leave Fail; that takes Revive.
    for (auto c : std::vector<Case>{{StateType::NotStarted, StateType::Playing, StateType::Playing},
                                    {StateType::NotStarted, StateType::Clear, StateType::Clear},
                                    {StateType::Playing, StateType::Fail, StateType::Fail},
                                    {StateType::Clear, StateType::Fail, StateType::Clear},
                                    {StateType::Fail, StateType::Clear, StateType::Fail},
                                    {StateType::Fail, StateType::Playing, StateType::Fail}}) {
        StateModel s;
        // Sets the starting state directly, without passing through ChangeState, whose rule is
        // under test.
        s.CurrentState.SetValue(c.From);
        s.ChangeState(c.Asked);
        EXPECT_EQ(s.CurrentState.Value(), c.Expected) << int(c.From) << " -> " << int(c.Asked);
    }
    for (auto from : {StateType::NotStarted, StateType::Playing, StateType::Clear, StateType::Fail}) {
        StateModel s;
        s.CurrentState.SetValue(from);
        s.Revive();
        EXPECT_EQ(s.CurrentState.Value(), from == StateType::Fail ? StateType::Playing : from);
    }
}

// A count stops at zero, and -1 means unlimited: neither spending nor adding changes it.
TEST_F(GameStateTest, MovesGoDownToZeroAndUnlimitedMovesNeverChange) {
    Start(TwoFreeBalls, 2);
    auto& broker = Engine::Rx::MessageBroker::Default();
    struct Case {
        int Start, Consumed, Added, Expected;
    };
    // For example 2 with three moves spent goes 1, 0, 0, and 0 with one spent and three added
    // stays 0, then becomes 3.
    for (auto c : std::vector<Case>{{2, 1, 0, 1}, {2, 3, 0, 0}, {0, 1, 3, 3}, {-1, 4, 5, -1}, {5, 0, 2, 7}}) {
        Game->MoveCount.SetValue(c.Start);
        for (int i = 0; i < c.Consumed; ++i)
            broker.Publish(ConsumeMoves{});
        Game->AddMoveCount(c.Added);
        EXPECT_EQ(Game->MoveCount.Value(), c.Expected) << c.Start << " - " << c.Consumed << " + " << c.Added;
    }
}

// One tap both spends the last move and solves the last ball. The clear has to win over running
// out of moves.
TEST_F(GameStateTest, TheLastBallFlyingOffWithTheLastMoveClears) {
    Start({{"0", "1_1_1"}}, 1);
    ASSERT_TRUE(Tap(0).Accepted);
    EXPECT_EQ(Game->MoveCount.Value(), 0);
    EXPECT_EQ(AllSolved, 1);
    EXPECT_EQ(State(), StateType::Clear);
    // Twice the delay, so a countdown started by the tap would have ended by now.
    H.RunSeconds(FailDelay * 2);
    EXPECT_EQ(State(), StateType::Clear);
    EXPECT_TRUE(Log.empty()); // no countdown
}

TEST_F(GameStateTest, OutOfMovesWithABallLeftFailsAfterTheDelay) {
    Start(TwoFreeBalls, 1);
    ASSERT_TRUE(Tap(0).Accepted);
    // OnFail and DisableInput at once; the state changes only when the delay has passed.
    EXPECT_EQ(Log, (std::vector<std::string>{"OnFail", "DisableInput"}));
    EXPECT_FALSE(Tap(1).Accepted); // input is off: nothing spent
    // 0.4 s after the tap the game still plays; the 0.2 s that follow bring it to 0.6 s, past the
    // 0.5 s delay.
    H.RunSeconds(FailDelay - 0.1);
    EXPECT_EQ(State(), StateType::Playing);
    H.RunSeconds(0.2);
    EXPECT_EQ(State(), StateType::Fail);
    EXPECT_EQ(Game->FailType, FailType::OutOfMoves);
}

TEST_F(GameStateTest, ABombStrikeFailsAtOnce) {
    Start(BallUnderBomb, 5);
    ASSERT_TRUE(Tap(0).Accepted);
    EXPECT_EQ(State(), StateType::Fail);
    EXPECT_EQ(Game->FailType, FailType::BombExploded);
    // The move that strikes the bomb is still paid for: 5 - 1 = 4.
    EXPECT_EQ(Game->MoveCount.Value(), 4);
    EXPECT_EQ(Log.front(), "DisableInput"); // the strike, then the game over's OnFail
    EXPECT_EQ(Log.back(), "OnFail");
}

TEST_F(GameStateTest, ABombDuringTheOutOfMovesCountdownLeavesOutOfMoves) {
    Start(BallUnderBomb, 1);
    ASSERT_TRUE(Tap(1).Accepted); // flies off: the other ball is left with no move
    ASSERT_TRUE(Game->IsAwaitingForFail());
    // Arrives while the countdown is pending, so it neither ends the game early nor replaces the
    // fail type that is reported later.
    Engine::Rx::MessageBroker::Default().Publish(GameOver(FailType::BombExploded)); // an earlier flight's
    EXPECT_EQ(State(), StateType::Playing);
    H.RunSeconds(FailDelay + 0.1);
    EXPECT_EQ(State(), StateType::Fail);
    EXPECT_EQ(Game->FailType, FailType::OutOfMoves);
}

TEST_F(GameStateTest, UnlimitedMovesNeverFailByMoves) {
    Start({{"1_1_1"}, {"1_1_2"}}, -1); // the lower ball strikes the upper one
    ASSERT_TRUE(Tap(1).Accepted);
    // Twice FailDelay, so a countdown wrongly started by the strike would show as Fail.
    H.RunSeconds(1.0);
    EXPECT_EQ(Game->MoveCount.Value(), -1);
    EXPECT_EQ(State(), StateType::Playing);
    // The upper ball goes first, which opens the column for the lower one. The strike solved
    // neither ball, so both taps are needed.
    ASSERT_TRUE(Tap(0).Accepted);
    ASSERT_TRUE(Tap(1).Accepted);
    EXPECT_EQ(State(), StateType::Clear);
}

// Counted from the tap, countdown 1 ends at 0.5 s and countdown 2, started at 0.3 s, would end at
// 0.8 s. The failure is seen at 0.6 s, and the last wait runs to 1.1 s, past both.
TEST_F(GameStateTest, AReviveGivesMovesBackAndAnOlderCountdownDoesNotFailAgain) {
    Start({{"0", "1_1_1", "0", "1_1_2", "0", "1_1_3"}}, 1);
    ASSERT_TRUE(Tap(0).Accepted); // countdown 1
    H.RunSeconds(0.3);
    Game->CheckForFailure(); // countdown 2, as a later flight's check would start
    H.RunSeconds(0.3);
    ASSERT_EQ(State(), StateType::Fail);
    // The stage scene's revive.
    Game->AddMoveCount(2);
    Game->Revive();
    Game->State.Revive();
    // Running out of moves switched input off, and taps are refused until it is on again.
    Engine::Rx::MessageBroker::Default().Publish(EnableInput());
    EXPECT_EQ(Game->MoveCount.Value(), 2);
    EXPECT_EQ(Game->FailType, FailType::None);
    H.RunSeconds(FailDelay);
    EXPECT_EQ(State(), StateType::Playing); // countdown 2 was dropped with the failure it belonged to
    // The two moves given back are just enough for the two balls left, so the game clears with its
    // last move.
    ASSERT_TRUE(Tap(1).Accepted);
    ASSERT_TRUE(Tap(2).Accepted);
    EXPECT_EQ(State(), StateType::Clear);
}

TEST_F(GameStateTest, AClearAfterAFailureIsIgnored) {
    Start(TwoFreeBalls, 5);
    Vm->FailGame();
    EXPECT_EQ(Log, (std::vector<std::string>{"OnFail"}));
    EXPECT_EQ(Game->FailType, FailType::None); // the fail button leaves the type
    // Both ways to a clear are tried, the board's all-solved signal and a direct call; neither may
    // leave Fail.
    Game->PuzzleBoard->PublishOnAllSolved();
    Vm->ClearGame();
    EXPECT_EQ(State(), StateType::Fail);
}

// Has no expectation after the tap: it passes when the pending countdown runs out without touching
// the destroyed game.
TEST_F(GameStateTest, ACountdownOutlivedByItsGameEndsQuietly) {
    Start(TwoFreeBalls, 1);
    ASSERT_TRUE(Tap(0).Accepted);
    // The view-model goes first, since it was given the game too; Vm must not be used after this.
    // The two frames let the destruction finish before the last share is dropped.
    Engine::GameObject::Destroy(&Vm->GetGameObject());
    H.RunFrames(2);
    Game.reset(); // the last owner
    H.RunSeconds(FailDelay * 2);
}

TEST_F(GameStateTest, UsingABoosterAnnouncesItThenClosesItsTutorial) {
    Start(TwoFreeBalls, 5);
    std::vector<std::string> seen;
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Receive<OnUseBooster>().Subscribe(
        [&](const OnUseBooster& m) { seen.push_back("use " + std::to_string(int(m.BoosterType))); });
    broker.Receive<HidePlayerGimmickTutorial>().Subscribe(
        [&](const HidePlayerGimmickTutorial&) { seen.push_back("hide"); });
    Vm->UseBooster(BoosterType::Hammer);
    // The 2 is Hammer's enum value. Comparing the whole list fixes the order as well as the number
    // of messages.
    EXPECT_EQ(seen, (std::vector<std::string>{"use 2", "hide"}));
}

} // namespace
