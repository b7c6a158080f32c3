#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/bomb/BombVM.h"
#include "ingame/common/ClickDetector.h"
#include "ingame/headless/HeadlessBoard.h"
#include "ingame/messages/Messages.h"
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
         EXPECT_FALSE(ball.IsHit());
         EXPECT_FALSE(ball.IsMoving());
         EXPECT_FALSE(ball.IsRawSolved());
         ExpectNear(b.Pieces()[1]->GetTransform().Position(), {0, 0, 0}, "back in its cell");
         EXPECT_EQ(log.Consume, 1);
         EXPECT_EQ(log.Check, 1);
         EXPECT_EQ(log.BallFix, 1);
         EXPECT_TRUE(ball.CanMove());
         EXPECT_FALSE(Ball(b, 0).IsHit()); // the ball that was struck is not affected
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
         EXPECT_TRUE(Ball(b, 0).IsHit());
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
         EXPECT_FALSE(ball.IsMoving());
         EXPECT_FALSE(ball.IsHit());
         EXPECT_EQ(ball.BoundCount(), 0);
         ExpectNear(ball.Position(), {0, 0, 1}, "back in its cell");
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
    ExpectNear(glm::normalize(Ball(*board, c.Ball).Rotation()), c.LastDirection, "last direction");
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
    EXPECT_TRUE(piece->GetModel()->IsRawSolved());
    EXPECT_FALSE(piece->GetModel()->IsSolved());
    EXPECT_EQ(piece->GetGameObject().Layer(), Engine::Layers::IgnoreRaycast);
    ASSERT_TRUE(_harness.RunUntil([&] { return piece->GetModel()->IsSolved(); }, 2.0));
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
    EXPECT_TRUE(ball.IsReturning());
    EXPECT_FALSE(ball.CanMove());
    piece->Move(); // ignored
    EXPECT_EQ(log.Consume, 1);
    ASSERT_TRUE(_harness.RunUntil([&] { return !ball.IsReturning(); }, 2.0));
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
    EXPECT_FALSE(piece->GetModel()->IsMoving());
    EXPECT_FALSE(piece->GetModel()->IsHit());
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

namespace {

// Frame-by-frame distances covered while `within` holds at both ends of the frame.
std::vector<float> Steps(const std::vector<glm::vec3>& points,
                         const std::function<bool(const glm::vec3&)>& within) {
    std::vector<float> steps;
    for (size_t i = 1; i < points.size(); ++i)
        if (within(points[i - 1]) && within(points[i]))
            steps.push_back(glm::length(points[i] - points[i - 1]));
    return steps;
}

// Every frame's distance equals the first one's; returns that distance.
float ExpectEvenSteps(const std::vector<float>& steps, const std::string& what) {
    EXPECT_GE(steps.size(), 10u) << what;
    if (steps.empty())
        return 0.0f;
    for (size_t i = 1; i < steps.size(); ++i)
        EXPECT_NEAR(steps[i], steps[0], steps[0] * 1e-3f) << what << ", frame " << i;
    return steps[0];
}

class FlightMotionTest : public IngameTest::BoardTest {
protected:
    PuzzleBoardVM* Build(const Rows& rows, float speed) {
        auto settings = IngameTest::TestSettings();
        settings.MoveSpeeds.fill(speed);
        settings.FixSpeed = speed;
        auto* board = Engine::GameObject::Create("Board")->AddComponent<PuzzleBoardVM>();
        board->Init(IngameTest::MakeBoard(rows, settings), true);
        return board;
    }
    // The object's world position after each of `frames` frames, starting with the current one.
    std::vector<glm::vec3> Record(Engine::Transform& transform, int frames) {
        std::vector<glm::vec3> points{transform.Position()};
        for (int i = 0; i < frames; ++i) {
            _harness.RunFrames(1);
            points.push_back(transform.Position());
        }
        return points;
    }
};

// A slow flight recorded frame by frame: within each segment the ball covers the same distance every frame,
// on the way to the rope and on the way back. (The approach stops one radius short of the contact point and
// the last radius takes half a radius's time, so the approach runs a little below the flight speed.)
TEST_F(FlightMotionTest, BallCoversEqualDistancesInEqualTimes) {
    constexpr float kSpeed = 1.5f;
    auto* board = Build({{"4_0_0"}, {"0"}, {"0"}, {"1_1_1"}}, kSpeed); // the rope 3 cells above the ball
    auto* piece = board->Pieces()[0];
    const float radius = piece->BallScale();
    piece->Move();
    const auto points = Record(piece->GetTransform(), 4 * 60);
    const float step = kSpeed * _harness.FrameSeconds();
    const float approachEnd = 3.0f - radius;
    const float approach =
        ExpectEvenSteps(Steps({points.begin(), points.begin() + 90},
                              [&](const glm::vec3& p) { return p.z > 0.0f && p.z < approachEnd - 1e-4f; }),
                        "to the rope");
    // (3 − r) in 3 ÷ speed − r ÷ (2 speed) seconds.
    EXPECT_NEAR(approach, step * (3.0f - radius) / (3.0f - radius * 0.5f), step * 1e-3f);
    size_t top = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (points[i].z > points[top].z)
            top = i;
    ASSERT_NEAR(points[top].z, 3.0f, 0.05f);
    EXPECT_NEAR(ExpectEvenSteps(Steps({points.begin() + static_cast<std::ptrdiff_t>(top) + 1, points.end()},
                                      [](const glm::vec3& p) { return p.z < 3.0f - 1e-4f; }),
                                "back from the rope"),
                step, step * 1e-3f);
}

// A struck ball's way back to its cell runs at one speed too.
TEST_F(FlightMotionTest, StruckBallReturnsAtOneSpeed) {
    constexpr float kSpeed = 1.0f;
    auto* board = Build({{"1_3_2"}, {"0"}, {"0"}, {"1_1_1"}}, kSpeed);
    auto* piece = board->Pieces()[1];
    auto& ball = *piece->GetModel();
    piece->Move();
    ASSERT_TRUE(_harness.RunUntil([&] { return ball.IsReturning(); }, 10.0));
    const auto points = Record(piece->GetTransform(), 60);
    ASSERT_TRUE(ball.IsReturning());
    EXPECT_NEAR(ExpectEvenSteps(Steps(points, [](const glm::vec3&) { return true; }), "back to the cell"),
                kSpeed * _harness.FrameSeconds(), 1e-5f);
}

// A rope's quarter turn runs evenly: half way through its time it has turned half way.
TEST_F(FlightMotionTest, RopeTurnsEvenly) {
    auto* board = Build({{"2_0_0_1", "1_1_1"}}, 10.0f);
    auto* rope = board->Ropes()[0];
    ASSERT_TRUE(HeadlessBoard::TurnRope(*board, 0));
    _harness.RunSeconds(rope->_rotationDuration * 0.5f);
    const glm::vec3 forward = rope->_rotateRoot->GetTransform().LocalRotation() * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::degrees(std::atan2(forward.x, forward.z)), 45.0f, 2.0f);
}

} // namespace
