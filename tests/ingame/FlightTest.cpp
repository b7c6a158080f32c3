#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/bomb/BombVM.h"
#include "ingame/headless/HeadlessBoard.h"
#include "ingame/messages/Messages.h"
#include "ingame/piece/ClickDetector.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"
#include "tests/ingame/BoardFixture.h"

using namespace ProjectName::InGame;
using namespace ProjectName::InGame::Messages;
using IngameTest::Rows;

namespace {

// Counts of the bus messages a flight sends.
struct BusLog {
    int Consume = 0, Check = 0, Disable = 0, Enable = 0, BallFix = 0, GameOvers = 0;
    BusLog() {
        auto& b = Engine::Rx::MessageBroker::Default();
        b.Receive<ConsumeMoves>().Subscribe([this](const ConsumeMoves&) { ++Consume; });
        b.Receive<CheckForFailure>().Subscribe([this](const CheckForFailure&) { ++Check; });
        b.Receive<DisableInput>().Subscribe([this](const DisableInput&) { ++Disable; });
        b.Receive<EnableInput>().Subscribe([this](const EnableInput&) { ++Enable; });
        b.Receive<OnBallFix>().Subscribe([this](const OnBallFix&) { ++BallFix; });
        b.Receive<GameOver>().Subscribe([this](const GameOver& m) {
            if (m.FailType == SampleGameEngine::FailType::BombExploded)
                ++GameOvers;
        });
    }
};

struct FlightCase {
    std::string Name;
    Rows Board;
    int Ball = 0;
    double Clock = 0.0;
    FlightEnd End;
    int Bounces;
    glm::vec3 LastDirection;                              // the model's direction after planning
    std::function<void(PuzzleBoardVM&)> Before = nullptr; // e.g. turn a rope first
    std::function<void(PuzzleBoardVM&, const FlightPlan&, const BusLog&)> Check = nullptr;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b, const std::string& what) {
    EXPECT_LT(glm::length(a - b), 1e-3f) << what << ": (" << a.x << ", " << a.y << ", " << a.z << ")";
}

PieceModel& Ball(PuzzleBoardVM& board, int i) {
    return *board.Pieces()[static_cast<size_t>(i)]->GetModel();
}
RopeModel& Rope(PuzzleBoardVM& board, int i) {
    return *board.Ropes()[static_cast<size_t>(i)]->GetModel();
}

// A ball at (0, 0, 0) facing +z (up the board) is "1_1_1"; rows are listed top first.
const std::vector<FlightCase> kCases = {
    {"StraightAcrossReflectsBack", {{"4_0_0"}, {"0"}, {"1_1_1"}}, 0, 0.0, FlightEnd::FlyOff, 1, {0, 0, -1}},
    {"StraightAlongReflectsBack", {{"1_2_1", "0", "4_1_0"}}, 0, 0.0, FlightEnd::FlyOff, 1, {-1, 0, 0}},
    {"StraightAtCellEdge",
     {{"4_0_3"}, {"0"}, {"1_1_1"}},
     0,
     0.0,
     FlightEnd::FlyOff,
     1,
     {0, 0, -1},
     nullptr,
     [](PuzzleBoardVM&, const FlightPlan& plan, const BusLog&) {
         // The rope sits on the −z edge of row 2: contact at z = 1.5.
         ExpectNear(plan.Segments[0].To, {0, 0, 1.5f}, "contact");
     }},
    {"DiagonalMinus45TurnsRight", {{"4_3_0"}, {"0"}, {"1_1_1"}}, 0, 0.0, FlightEnd::FlyOff, 1, {1, 0, 0}},
    {"DiagonalPlus45TurnsLeft",
     {{"0", "4_4_0"}, {"0"}, {"0", "1_1_1"}},
     0,
     0.0,
     FlightEnd::FlyOff,
     1,
     {-1, 0, 0}},
    {"TurnedDiagonalTurnsTheOtherWay",
     {{"2_3_0_1"}, {"0"}, {"1_1_1"}},
     0,
     0.0,
     FlightEnd::FlyOff,
     1,
     {-1, 0, 0},
     [](PuzzleBoardVM& b) { ASSERT_TRUE(HeadlessBoard::TurnRope(b, 0)); },
     [](PuzzleBoardVM&, const FlightPlan&, const BusLog& log) { EXPECT_EQ(log.Consume, 2); }},
    {"CutCounterRunsOut",
     {{"0"}, {"0"}, {"4_0_0_1"}, {"0"}, {"1_1_1"}},
     0,
     0.0,
     FlightEnd::FlyOff,
     1,
     {0, 0, -1},
     nullptr,
     [](PuzzleBoardVM& b, const FlightPlan&, const BusLog&) {
         EXPECT_EQ(Rope(b, 0).RawCutCount, 0);
         EXPECT_EQ(Rope(b, 0).CutCount.Value(), 0);
         EXPECT_TRUE(Rope(b, 0).IsCut.Value());
     }},
    {"RailRopeMetWhereItWillBe",
     {{"2_0_0_0_2_3_0_1", "0", "0"}, {"0"}, {"0"}, {"0", "0", "1_1_1"}},
     0,
     1.725,
     FlightEnd::FlyOff,
     1,
     {0, 0, -1},
     nullptr,
     [](PuzzleBoardVM&, const FlightPlan& plan, const BusLog&) {
         // Half a radius short of z = 3 after 0.2625 s of flight: the rope is then at x = 2.
         EXPECT_NEAR(plan.Segments[0].To.z, 3.0f, 1e-3f);
     }},
    {"RailRopeAwayIsPassed",
     {{"2_0_0_0_2_3_0_1", "0", "0"}, {"0"}, {"0"}, {"0", "0", "1_1_1"}},
     0,
     0.0,
     FlightEnd::FlyOff,
     0,
     {0, 0, 1}},
    {"BallStruckAndReturned",
     {{"1_3_2"}, {"0"}, {"0"}, {"1_1_1"}},
     1,
     0.0,
     FlightEnd::BallStrike,
     0,
     {0, 0, 1},
     nullptr,
     [](PuzzleBoardVM& b, const FlightPlan& plan, const BusLog& log) {
         ExpectNear(plan.Segments.back().To, {0, 0, 2.25f}, "stops one radius short of the other ball");
         auto& ball = Ball(b, 1);
         EXPECT_FALSE(ball.IsHit);
         EXPECT_FALSE(ball.IsMoving);
         EXPECT_FALSE(ball.IsRawSolved);
         ExpectNear(b.Pieces()[1]->GetTransform().Position(), {0, 0, 0}, "back in its cell");
         EXPECT_EQ(log.Consume, 1);
         EXPECT_EQ(log.Check, 1);
         EXPECT_EQ(log.BallFix, 1);
         EXPECT_TRUE(ball.CanMove());
         EXPECT_FALSE(Ball(b, 0).IsHit); // the ball that was struck is not affected
     }},
    {"BombStruckGameOver",
     {{"3"}, {"0"}, {"0"}, {"1_1_1"}},
     0,
     0.0,
     FlightEnd::BombStrike,
     0,
     {0, 0, 1},
     nullptr,
     [](PuzzleBoardVM& b, const FlightPlan&, const BusLog& log) {
         EXPECT_TRUE(b.Bombs()[0]->GetModel()->IsExploded);
         EXPECT_EQ(log.GameOvers, 1);
         EXPECT_EQ(log.Disable, 1);
         EXPECT_TRUE(Ball(b, 0).IsHit);
     }},
    {"CaughtBetweenRopesHitsTheStepLimit",
     {{"4_0_0"}, {"1_1_1"}, {"4_0_0"}},
     0,
     0.0,
     FlightEnd::StepLimit,
     100,
     {0, 0, 1},
     nullptr,
     [](PuzzleBoardVM& b, const FlightPlan& plan, const BusLog& log) {
         // The speed index trails the bounce count by one.
         EXPECT_FLOAT_EQ(plan.Segments[0].Speed, 10.0f);
         EXPECT_FLOAT_EQ(plan.Segments[1].Speed, 10.0f);
         EXPECT_FLOAT_EQ(plan.Segments[2].Speed, 11.0f);
         EXPECT_FLOAT_EQ(plan.Segments[99].Speed, 20.0f);
         auto& ball = Ball(b, 0);
         EXPECT_FALSE(ball.IsMoving);
         EXPECT_FALSE(ball.IsHit);
         EXPECT_EQ(ball.BoundCount, 0);
         ExpectNear(ball.Position, {0, 0, 1}, "back in its cell");
         EXPECT_EQ(log.Consume, 1);
         EXPECT_EQ(log.Check, 1);
         EXPECT_TRUE(ball.CanMove());
         for (int i = 0; i < 2; ++i)
             EXPECT_EQ(Rope(b, i).MoveQueCount, 0);
     }},
};

class FlightTable : public IngameTest::BoardTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(FlightTable, PlansAndApplies) {
    const auto& c = GetParam();
    auto model = IngameTest::MakeBoard(c.Board);
    ASSERT_TRUE(model->IsPlayable()) << *model->Error;
    auto* board = HeadlessBoard::Build(model);
    ASSERT_NE(board, nullptr);
    BusLog log;
    if (c.Before)
        c.Before(*board);
    auto result = HeadlessBoard::TapBall(*board, c.Ball, c.Clock);
    ASSERT_TRUE(result.Accepted);
    EXPECT_EQ(result.Plan.End, c.End);
    EXPECT_EQ(result.Plan.BounceCount(), c.Bounces);
    ExpectNear(glm::normalize(Ball(*board, c.Ball).Rotation), c.LastDirection, "last direction");
    for (const auto& seg : result.Plan.Segments) {
        EXPECT_TRUE(std::isfinite(seg.Duration) && seg.Duration >= 0.0f);
        EXPECT_TRUE(std::isfinite(seg.To.x) && std::isfinite(seg.To.z));
    }
    if (c.Check)
        c.Check(*board, result.Plan, log);
}

INSTANTIATE_TEST_SUITE_P(Boards, FlightTable, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.Name; });

class FlightTest : public IngameTest::BoardTest {};

TEST_F(FlightTest, ASecondBallPassesARopeWhoseLastBounceIsTaken) {
    // Cut count 1: the first ball takes the only bounce; the second flies through the cut rope.
    auto model = IngameTest::MakeBoard({{"0", "0"}, {"1_3_1", "0"}, {"0"}, {"4_0_0_1"}, {"0"}, {"1_1_1"}});
    auto* board = HeadlessBoard::Build(model);
    ASSERT_NE(board, nullptr);
    auto first = HeadlessBoard::TapBall(*board, 1, 0.0);
    EXPECT_EQ(first.Plan.BounceCount(), 1);
    auto second = HeadlessBoard::TapBall(*board, 0, 0.0);
    EXPECT_EQ(second.Plan.End, FlightEnd::FlyOff);
    EXPECT_EQ(second.Plan.BounceCount(), 0);
    EXPECT_TRUE(model->IsAllSolved());
}

TEST_F(FlightTest, SameTapOnSameBoardGivesSamePath) {
    const Rows rows = {{"4_3_0", "0", "0", "4_4_0"},
                       {"0"},
                       {"1_2_1", "0", "0", "4_1_0_3"},
                       {"2_0_0_0_2_3_0_2"},
                       {"1_1_1", "0", "3_2_2_0_1"}};
    std::vector<glm::vec3> first;
    for (int run = 0; run < 2; ++run) {
        auto* board = HeadlessBoard::Build(IngameTest::MakeBoard(rows));
        ASSERT_NE(board, nullptr);
        auto result = HeadlessBoard::TapBall(*board, 1, 0.5);
        std::vector<glm::vec3> points;
        for (const auto& s : result.Plan.Segments)
            points.push_back(s.To);
        if (run == 0)
            first = points;
        else
            EXPECT_EQ(points, first);
        Engine::GameObject::Destroy(&board->GetGameObject());
        _harness.RunFrames(1);
    }
    EXPECT_FALSE(first.empty());
}

TEST_F(FlightTest, LockedOrSolvedBallSpendsNothing) {
    auto* board = HeadlessBoard::Build(IngameTest::MakeBoard({{"1_1_1_1", "1_1_2"}}));
    ASSERT_NE(board, nullptr);
    BusLog log;
    EXPECT_FALSE(HeadlessBoard::TapBall(*board, 0, 0.0).Accepted); // locked for one move
    EXPECT_EQ(log.Consume, 0);
    EXPECT_TRUE(HeadlessBoard::TapBall(*board, 1, 0.0).Accepted);  // its move opens the lock
    EXPECT_FALSE(HeadlessBoard::TapBall(*board, 1, 0.0).Accepted); // solved
    EXPECT_TRUE(HeadlessBoard::TapBall(*board, 0, 0.0).Accepted);
    EXPECT_EQ(log.Consume, 2);
}

// The played flight: a ball that flies off is solved on the frame it leaves the screen, the failure check
// having run at the tap.
TEST_F(FlightTest, FlyOffIsSolvedWhenItLeavesTheScreen) {
    auto* camObj = Engine::GameObject::Create("Camera");
    auto* camera = camObj->AddComponent<Engine::Camera>();
    camera->Orthographic = true;
    camObj->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto model = IngameTest::MakeBoard({{"1_1_1"}});
    auto* root = Engine::GameObject::Create("Board");
    auto* board = root->AddComponent<PuzzleBoardVM>();
    board->Init(model, false);
    camObj->GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
    camera->OrthographicSize = 5.0f;
    BusLog log;
    auto* piece = board->Pieces()[0];
    piece->GetComponent<ClickDetector>()->OnPointerDown();
    EXPECT_EQ(log.Check, 1);
    EXPECT_TRUE(piece->GetModel()->IsRawSolved);
    EXPECT_FALSE(piece->GetModel()->IsSolved);
    EXPECT_EQ(piece->GetGameObject().Layer(), Engine::Layers::IgnoreRaycast);
    ASSERT_TRUE(_harness.RunUntil([&] { return piece->GetModel()->IsSolved; }, 2.0));
    // Half the screen height is 5 units: solved once past z = 5, long before the 100 units of the path.
    const float z = piece->GetTransform().Position().z;
    EXPECT_GE(z, 5.0f);
    EXPECT_LT(z, 6.0f);
    EXPECT_TRUE(model->IsAllSolved());
}

// Played, a struck ball lies, returns, and takes no tap until it has arrived.
TEST_F(FlightTest, ReturningBallTakesNoTapUntilBack) {
    auto model = IngameTest::MakeBoard({{"1_3_2"}, {"0"}, {"0"}, {"1_1_1"}});
    auto* root = Engine::GameObject::Create("Board");
    auto* board = root->AddComponent<PuzzleBoardVM>();
    board->Init(model, false);
    auto* piece = board->Pieces()[1];
    auto& ball = *piece->GetModel();
    BusLog log;
    piece->Move();
    EXPECT_EQ(log.Disable, 1);
    ASSERT_TRUE(_harness.RunUntil([&] { return log.BallFix == 1; }, 2.0));
    EXPECT_TRUE(ball.IsReturning);
    EXPECT_FALSE(ball.CanMove());
    piece->Move(); // ignored
    EXPECT_EQ(log.Consume, 1);
    ASSERT_TRUE(_harness.RunUntil([&] { return !ball.IsReturning; }, 2.0));
    EXPECT_EQ(log.Enable, 1);
    EXPECT_TRUE(ball.CanMove());
    EXPECT_LT(glm::length(piece->GetTransform().Position()), 1e-3f);
}

// Played, the step-limit path ends with the ball back in its cell, never left flagged as moving.
TEST_F(FlightTest, StepLimitFlightEndsBackInTheCell) {
    auto model = IngameTest::MakeBoard({{"4_0_0"}, {"1_1_1"}, {"4_0_0"}});
    auto* root = Engine::GameObject::Create("Board");
    auto* board = root->AddComponent<PuzzleBoardVM>();
    board->Init(model, false);
    auto* piece = board->Pieces()[0];
    BusLog log;
    piece->Move();
    ASSERT_TRUE(_harness.RunUntil([&] { return log.Enable == 1; }, 30.0));
    EXPECT_FALSE(piece->GetModel()->IsMoving);
    EXPECT_FALSE(piece->GetModel()->IsHit);
    EXPECT_EQ(log.Check, 1);
    EXPECT_TRUE(piece->GetModel()->CanMove());
}

// The bomb's game over waits the whole time from the tap to the explosion plus the delay.
TEST_F(FlightTest, BombGameOverAfterTravelPlusDelay) {
    // Bomb 2 cells up at speed 10: the explosion comes at about 0.13 s, the game over 0.13 + 0.13 + 1 s
    // later.
    auto model = IngameTest::MakeBoard({{"3"}, {"0"}, {"1_1_1"}});
    auto* root = Engine::GameObject::Create("Board");
    auto* board = root->AddComponent<PuzzleBoardVM>();
    board->Init(model, false);
    BusLog log;
    board->Pieces()[0]->Move();
    _harness.RunSeconds(1.2);
    EXPECT_TRUE(board->Bombs()[0]->GetModel()->IsExploded);
    EXPECT_EQ(log.GameOvers, 0);
    _harness.RunSeconds(0.2);
    EXPECT_EQ(log.GameOvers, 1);
}

} // namespace
