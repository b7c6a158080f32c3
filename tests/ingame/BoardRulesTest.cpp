/*
 * Plays small boards, written as rows of cell codes, against the rules for locks, input, ropes,
 * tutorials, solving and boosters. Each test puts a board model into a live board object, acts on
 * it through headless taps, pointer events or bus messages, and then reads the piece and rope
 * models. Headless calls settle a move before they return, while played moves need frames from the
 * harness before their outcome can be checked. The board and the tests share the default message
 * broker, so a published message reaches the balls and ropes directly.
 */
#include <vector>

#include "engine/core/GameObject.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/common/ClickDetector.h"
#include "ingame/headless/HeadlessBoard.h"
#include "ingame/messages/Messages.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"
#include "ingame/sound/StageSound.h"
#include "tests/ingame/BoardFixture.h"

using namespace ProjectName::InGame;
using namespace ProjectName::InGame::Messages;

namespace {

class BoardRulesTest : public IngameTest::BoardTest {
protected:
    // The second argument of Init is false, so the board has no views; a test that needs them
    // calls Init itself. Tutorial entries are (x, z) cells in the order they are to be tapped.
    PuzzleBoardVM* Build(const IngameTest::Rows& rows,
                         const std::vector<std::pair<int, int>>& tutorial = {}) {
        auto model = IngameTest::MakeBoard(rows, IngameTest::TestSettings(), true, tutorial);
        auto* board = Engine::GameObject::Create("Board")->AddComponent<PuzzleBoardVM>();
        board->Init(model, false);
        return board;
    }
    // Indices follow the rows as written, top row first and left to right, so a ball in a lower
    // row has a higher index than one above it.
    static PieceModel& Ball(PuzzleBoardVM& b, int i) {
        return *b.Pieces()[static_cast<size_t>(i)]->GetModel();
    }
    static RopeModel& Rope(PuzzleBoardVM& b, int i) { return *b.Ropes()[static_cast<size_t>(i)]->GetModel(); }
    Engine::Rx::MessageBroker& Bus() { return Engine::Rx::MessageBroker::Default(); }
};

// The last field of the ball is its lock count. The refused tap must not count as a move: the lock
// goes 2, 1, 0 over the two rope turns alone, and is still closed after the first.
TEST_F(BoardRulesTest, LockOpensAfterTwoMovesOfAnyKind) {
    auto* board = Build({{"1_1_1_2", "2_0_0_1"}});
    EXPECT_FALSE(HeadlessBoard::TapBall(*board, 0, 0.0).Accepted);
    EXPECT_TRUE(HeadlessBoard::TurnRope(*board, 0));
    EXPECT_TRUE(Ball(*board, 0).IsLocked().Value());
    EXPECT_TRUE(HeadlessBoard::TurnRope(*board, 0));
    EXPECT_FALSE(Ball(*board, 0).IsLocked().Value());
    EXPECT_TRUE(HeadlessBoard::TapBall(*board, 0, 0.0).Accepted);
}

TEST_F(BoardRulesTest, EnableInputAddressesOnlyTheBallAtItsPosition) {
    auto* board = Build({{"1_1_1", "1_1_1", "2_0_0_1"}});
    Bus().Publish(DisableInput{});
    Bus().Publish(EnableInput({5, 0, 5}, true)); // no ball there
    EXPECT_FALSE(Ball(*board, 0).IsInputEnabled());
    EXPECT_FALSE(Ball(*board, 1).IsInputEnabled());
    Bus().Publish(EnableInput({1, 0, 0}, true));
    EXPECT_FALSE(Ball(*board, 0).IsInputEnabled());
    EXPECT_TRUE(Ball(*board, 1).IsInputEnabled());
    EXPECT_TRUE(Ball(*board, 1).ShowPointer().Value());
    // A tutorial step never frees the ropes; the message for every ball does.
    EXPECT_FALSE(Rope(*board, 0).IsInputEnabled);
    EXPECT_FALSE(HeadlessBoard::TurnRope(*board, 0));
    Bus().Publish(EnableInput{});
    EXPECT_TRUE(Rope(*board, 0).IsInputEnabled);
    // A ball that has moved away is not addressed by its old cell.
    ASSERT_TRUE(HeadlessBoard::TapBall(*board, 1, 0.0).Accepted);
    // Ball 1 has flown off from (1, 0, 0), so the message that names this cell finds nobody and
    // the ball stays disabled.
    Bus().Publish(DisableInput{});
    Bus().Publish(EnableInput({1, 0, 0}, false));
    EXPECT_FALSE(Ball(*board, 1).IsInputEnabled());
}

// Ball 1 starts at (0, 0) heading +x; rope 1 at (2, 0) sends it up and rope 0 at (2, 2) sends it
// right again. Rope 1 goes from 3 to 2 and stays there, while rope 0 goes from 1 to 0 and is put
// back to 1, because only a rope cut by the failed move is restored.
TEST_F(BoardRulesTest, FailedMoveRestoresOnlyTheRopeItCut) {
    // The ball turns at (2, 0) (counter 3) and (2, 2) (counter 1, cut), then strikes the ball at (4, 2).
    auto* board = Build({{"0", "0", "4_3_0_1", "0", "1_1_1"}, {"0"}, {"1_2_1", "0", "4_3_0_3"}});
    auto result = HeadlessBoard::TapBall(*board, 1, 0.0);
    ASSERT_EQ(result.Plan.End, FlightEnd::BallStrike);
    ASSERT_EQ(result.Plan.BounceCount(), 2);
    auto& low = Rope(*board, 1);
    auto& cut = Rope(*board, 0);
    EXPECT_EQ(low.CutCount.Value(), 2); // lowered in the failed move, kept
    EXPECT_FALSE(low.IsCut.Value());
    EXPECT_FALSE(cut.IsCut.Value()); // cut in the failed move, whole again
    EXPECT_EQ(cut.CutCount.Value(), 1);
    EXPECT_EQ(cut.RawCutCount, 1);
}

TEST_F(BoardRulesTest, AfterAFailureAStruckBallWaitsForTheRevive) {
    auto* board = Build({{"1_3_2"}, {"0"}, {"0"}, {"1_1_1"}});
    // The failure has to be announced before the tap. Without it a struck ball is sent back to its
    // cell as part of the move and would no longer be marked as hit.
    Bus().Publish(OnFail{});
    auto result = HeadlessBoard::TapBall(*board, 1, 0.0);
    ASSERT_EQ(result.Plan.End, FlightEnd::BallStrike);
    EXPECT_TRUE(Ball(*board, 1).IsHit()); // lies where it struck
    Bus().Publish(FixAllBalls{});
    // The hit mark goes as soon as the message is handled, but the way back takes frames, so the
    // position is checked only once the ball stops returning.
    EXPECT_FALSE(Ball(*board, 1).IsHit());
    ASSERT_TRUE(_harness.RunUntil([&] { return !Ball(*board, 1).IsReturning(); }, 2.0));
    EXPECT_LT(glm::length(board->Pieces()[1]->GetTransform().Position()), 1e-3f);
}

TEST_F(BoardRulesTest, RopeTurnIsRefusedWhileABounceOnItIsPending) {
    auto* board = Build({{"0", "0", "0", "0", "0", "0", "0", "0", "0", "2_0_0_1"},
                         {"0"},
                         {"0"},
                         {"0"},
                         {"0"},
                         {"0", "0", "0", "0", "0", "0", "0", "0", "0", "1_1_1"}});
    int consumed = 0;
    Bus().Receive<ConsumeMoves>().Subscribe([&](const ConsumeMoves&) { ++consumed; });
    board->Pieces()[0]->Move();
    EXPECT_EQ(Rope(*board, 0).MoveQueCount, 1);
    // No frame has run since the move began, so the bounce is still queued on the rope. Turning it
    // now would change the surface the planned path relies on.
    board->Ropes()[0]->GetComponent<ClickDetector>()->OnPointerDown();
    EXPECT_EQ(consumed, 1); // the tap on the rope cost nothing
    ASSERT_TRUE(_harness.RunUntil([&] { return Rope(*board, 0).MoveQueCount == 0; }, 2.0));
    board->Ropes()[0]->GetComponent<ClickDetector>()->OnPointerDown();
    EXPECT_EQ(consumed, 2);
}

// A cut rope is gone: a tap where it was turns nothing and spends no move, until a revive brings it back.
TEST_F(BoardRulesTest, CutRopeTakesNoTapAndCostsNoMove) {
    // A turnable rope with one bounce left, two cells above a ball facing it.
    auto* board = Build({{"2_0_0_1_0_0_0_0_1"}, {"0"}, {"1_1_1"}});
    int consumed = 0;
    Bus().Receive<ConsumeMoves>().Subscribe([&](const ConsumeMoves&) { ++consumed; });
    ASSERT_EQ(HeadlessBoard::TapBall(*board, 0, 0.0).Plan.BounceCount(), 1);
    ASSERT_TRUE(Rope(*board, 0).IsCut.Value());
    const glm::quat facing = Rope(*board, 0).Rotation;
    EXPECT_FALSE(HeadlessBoard::TurnRope(*board, 0));
    // The handler is called directly, so the rope must refuse the tap even when a pointer event
    // reaches it.
    board->Ropes()[0]->GetComponent<ClickDetector>()->OnPointerDown();
    EXPECT_EQ(consumed, 1); // the ball's move only
    EXPECT_EQ(Rope(*board, 0).Rotation, facing);
    EXPECT_FALSE(board->Ropes()[0]->GetComponent<ClickDetector>()->Enabled());
    // A revive restores the rope the last move cut, and it turns again.
    Bus().Publish(FixAllBalls{});
    ASSERT_FALSE(Rope(*board, 0).IsCut.Value());
    EXPECT_TRUE(board->Ropes()[0]->GetComponent<ClickDetector>()->Enabled());
    EXPECT_TRUE(HeadlessBoard::TurnRope(*board, 0));
    // One move for the ball and one for this turn; neither the refused taps nor the revive added
    // to the count.
    EXPECT_EQ(consumed, 2);
}

// The steps name x = 2 and then x = 0, so ball 2 is free first and ball 0 next. Each accepted tap
// moves on to the next step, and the one after the last step ends the tutorial, which frees ball 1
// and the rope together. Solved balls also read as false here.
TEST_F(BoardRulesTest, BallTutorialFreesOneListedBallAtATime) {
    auto* board = Build({{"1_1_1", "1_1_1", "1_1_1", "2_0_0_1"}}, {{2, 0}, {0, 0}});
    auto tappable = [&] {
        std::vector<bool> out;
        for (auto* p : board->Pieces())
            out.push_back(p->GetModel()->CanMove());
        return out;
    };
    EXPECT_EQ(tappable(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Ball(*board, 2).ShowPointer().Value());
    EXPECT_FALSE(Rope(*board, 0).IsInputEnabled);
    ASSERT_TRUE(HeadlessBoard::TapBall(*board, 2, 0.0).Accepted);
    EXPECT_EQ(tappable(), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(HeadlessBoard::TapBall(*board, 0, 0.0).Accepted);
    EXPECT_EQ(tappable(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(Rope(*board, 0).IsInputEnabled);
    EXPECT_FALSE(board->GetModel()->IsTutorialActivated());
}

TEST_F(BoardRulesTest, SolveSoundRisesWithEachBallAndTheLastClears) {
    std::vector<float> pitches;
    StageSound::I().SetSink([&](int index, float pitch) {
        if (index == 42)
            pitches.push_back(pitch);
    });
    auto model = IngameTest::MakeBoard({{"1_1_1", "1_1_1", "1_1_1", "1_1_1"}});
    auto* board = Engine::GameObject::Create("Board")->AddComponent<PuzzleBoardVM>();
    // Set between adding the component and Init, which is why this test does not use Build. The
    // sink keeps only this index, so other stage sounds cannot get into the list.
    board->_solveSoundIndex = 42;
    board->Init(model, false);
    int cleared = 0;
    model->OnAllSolved.Subscribe([&] { ++cleared; });
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cleared, 0);
        HeadlessBoard::TapBall(*board, i, 0.0);
    }
    // Four solves give 1.0 plus 0.25 for each earlier one. These values are exact in binary
    // floating point, so comparing them with equality is sound.
    EXPECT_EQ(pitches, (std::vector<float>{1.0f, 1.25f, 1.5f, 1.75f}));
    EXPECT_EQ(cleared, 1);
}

TEST_F(BoardRulesTest, HammerSolvesWithoutAMoveButOpensLocks) {
    auto* board = Build({{"1_1_1", "1_1_1_1"}});
    int consumed = 0, ended = 0;
    Bus().Receive<ConsumeMoves>().Subscribe([&](const ConsumeMoves&) { ++consumed; });
    Bus().Receive<OnBoosterEffectEnd>().Subscribe([&](const OnBoosterEffectEnd&) { ++ended; });
    Bus().Publish(OnUseBooster(BoosterType::Hammer));
    board->Pieces()[0]->GetComponent<ClickDetector>()->OnPointerDown();
    // Raw solved is set at the tap, while solved follows by the end of the effect. Input on the
    // other ball is held back in between.
    EXPECT_TRUE(Ball(*board, 0).IsRawSolved());
    EXPECT_FALSE(Ball(*board, 1).IsInputEnabled());
    ASSERT_TRUE(_harness.RunUntil([&] { return ended == 1; }, 3.0));
    EXPECT_TRUE(Ball(*board, 0).IsSolved());
    EXPECT_EQ(consumed, 0);
    // The lock of 1 has opened although no ConsumeMoves was sent, so locks count a hammer strike
    // separately from the move budget.
    EXPECT_FALSE(Ball(*board, 1).IsLocked().Value());
    EXPECT_EQ(Ball(*board, 1).TapMode(), PieceTapMode::Move);
    EXPECT_TRUE(Ball(*board, 1).CanMove());
}

// Every subscription ends with the board's objects: once they are gone, the bus reaches nobody.
TEST_F(BoardRulesTest, MessagesAfterTheBoardIsGoneReachNobody) {
    auto* board = Build({{"1_1_1", "2_0_0_1", "3"}});
    // The models are fetched before the board is destroyed, since it cannot be asked for them
    // later. A subscription that outlived it would let DisableInput clear the two flags read at
    // the end.
    auto model = board->GetModel();
    auto ball = board->Pieces()[0]->GetModel();
    auto rope = board->Ropes()[0]->GetModel();
    Engine::GameObject::Destroy(&board->GetGameObject());
    _harness.RunFrames(1);
    Bus().Publish(DisableInput{});
    Bus().Publish(ConsumeMoves{});
    Bus().Publish(FixAllBalls{});
    Bus().Publish(OnPieceMoved{});
    EXPECT_TRUE(ball->IsInputEnabled());
    EXPECT_TRUE(rope->IsInputEnabled);
}

// The swing side follows the rope's own normal, which turns with the rope.
TEST_F(BoardRulesTest, BounceSwingSideFollowsTheTurnedNormal) {
    auto model = IngameTest::MakeBoard({{"2_0_0_1", "1_1_1"}});
    auto* board = Engine::GameObject::Create("Board")->AddComponent<PuzzleBoardVM>();
    board->Init(model, true);
    auto* rope = board->Ropes()[0];
    ASSERT_TRUE(HeadlessBoard::TurnRope(*board, 0)); // normal +z becomes +x
    // This direction has no component along the old +z normal, so a side worked out from the
    // unturned normal could not give a definite positive swing.
    rope->OnBound({1.0f, 0.0f, 0.0f});               // a ball travelling along the new normal
    EXPECT_GT(rope->_ropeApex->GetTransform().LocalPosition().z, 0.0f);
    _harness.RunSeconds(0.5);
    rope->OnBound({-1.0f, 0.0f, 0.0f});
    EXPECT_LT(rope->_ropeApex->GetTransform().LocalPosition().z, 0.0f);
}

} // namespace
