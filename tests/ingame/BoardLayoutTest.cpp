/*
 * Checks how board text becomes a model, how the model becomes scene objects, and how a position
 * moves along a rail. The layout tests feed cells through MakeBoard and compare positions, facings
 * and arguments, first on the model and then on what HeadlessBoard builds from it. A table of
 * broken boards and settings checks that a refused model stays empty and that neither
 * HeadlessBoard nor PuzzleBoardVM makes pieces from it. The rail cases call RailMotion directly
 * and need no engine.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/bomb/BombModel.h"
#include "ingame/headless/HeadlessBoard.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"
#include "tests/ingame/BoardFixture.h"

using namespace ProjectName::InGame;
using IngameTest::Rows;

namespace {

class BoardLayoutTest : public IngameTest::BoardTest {};

TEST_F(BoardLayoutTest, RowsReadTopDownAndCellsHoldSeveralObjects) {
    // A cell's column gives x and its row, counted from the bottom, gives z. With three rows the
    // top one is z 2, so 1_2_2 in its second cell lands at (1, 0, 2). A dash joins several objects
    // in one cell: 2_0_1-1_3_1 is a rope and a ball. The codes in the last cell add no ball, rope
    // or bomb and do not make the board fail.
    auto model = IngameTest::MakeBoard({{"0", "1_2_2"}, {"1_1_2", "2_0_1-1_3_1"}, {"3", "9-5_1_1--1"}});
    ASSERT_TRUE(model->IsPlayable()) << *model->Error;
    ASSERT_EQ(model->Pieces.size(), 3u);
    // Cell order: the top row first, left to right.
    EXPECT_EQ(model->Pieces[0]->Position(), glm::vec3(1, 0, 2));
    EXPECT_EQ(model->Pieces[1]->Position(), glm::vec3(0, 0, 1));
    // In 1_1_2 the parts are the ball code, the direction and the colour; 1_3_1 gives direction 3
    // the same way.
    EXPECT_EQ(model->Pieces[1]->ColorId(), 2);
    EXPECT_EQ(model->Pieces[2]->Position(), glm::vec3(1, 0, 1));
    EXPECT_EQ(model->Pieces[2]->DefaultDirectionId(), 3);
    ASSERT_EQ(model->Ropes.size(), 1u);
    EXPECT_EQ(model->Ropes[0]->Offset, 1);
    ASSERT_EQ(model->Bombs.size(), 1u);
    EXPECT_EQ(model->Bombs[0]->Position, glm::vec3(0, 0, 0));
}

TEST_F(BoardLayoutTest, RopeAndBombArguments) {
    auto model =
        IngameTest::MakeBoard({{"2_1_0_1", "2_1_0_2", "2_0_0_0_2_3_50_1_4", "4_0_0_4", "3_1_2", "1_1_1"}});
    ASSERT_TRUE(model->IsPlayable()) << *model->Error;
    const auto& r = model->Ropes;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_TRUE(r[0]->CanRotate);
    EXPECT_FALSE(r[1]->CanRotate); // only exactly 1 turns
    // Read from 2_0_0_0_2_3_50_1_4: after the first four parts come the rail's direction 2, its
    // length 3, its offset 50 in hundredths (0.5), its speed 1 and the cut count 4.
    EXPECT_EQ(r[2]->MoveDirection, 2);
    EXPECT_EQ(r[2]->MoveLength, 3);
    EXPECT_FLOAT_EQ(r[2]->MoveOffset, 0.5f);
    EXPECT_FLOAT_EQ(r[2]->MoveSpeed, 1.0f);
    EXPECT_EQ(r[2]->CutCount.Value(), 4);
    EXPECT_EQ(r[3]->CutCount.Value(), 4);
    // 4_0_0_4 is a shorter form: its last part is the cut count and it has no rail parts, so the
    // length is 0.
    EXPECT_EQ(r[3]->MoveLength, 0);
    EXPECT_EQ(r[0]->RawCutCount, -1); // no counter
    EXPECT_EQ(model->Bombs[0]->MoveLength, 2);
    EXPECT_EQ(model->Bombs[0]->CalcPosition(3.0), glm::vec3(0.0f)); // speed 0 stays
}

TEST_F(BoardLayoutTest, BuiltObjectsTakeFacingAndOffset) {
    auto model = IngameTest::MakeBoard({{"1_2_1", "2_0_2", "2_1_0", "2_3_4", "2_6_0", "1_1_9"}});
    auto* board = HeadlessBoard::Build(model);
    ASSERT_NE(board, nullptr);
    auto normal = [&](int i) { return board->Ropes()[static_cast<size_t>(i)]->GetModel()->Normal(); };
    // The ropes have the facing codes 0, 1, 3 and 6 in cell order: +z, +x and two diagonals, whose
    // normals have length 1 and so about 0.707 on each axis.
    EXPECT_LT(glm::length(normal(0) - glm::vec3(0, 0, 1)), 1e-5f);
    EXPECT_LT(glm::length(normal(1) - glm::vec3(1, 0, 0)), 1e-5f);
    EXPECT_LT(glm::length(normal(2) - glm::normalize(glm::vec3(-1, 0, 1))), 1e-5f);
    EXPECT_LT(glm::length(normal(3) - glm::normalize(glm::vec3(1, 0, 1))), 1e-5f);
    // Offset 2 is the cell's +x edge; a diagonal rope ignores its offset.
    EXPECT_LT(glm::length(board->Ropes()[0]->GetTransform().Position() - glm::vec3(1.5f, 0, 0)), 1e-5f);
    // This rope is in column index 3 and has offset 4, yet x stays 3; the straight rope above went
    // from 1 to 1.5.
    EXPECT_LT(glm::length(board->Ropes()[2]->GetTransform().Position() - glm::vec3(3, 0, 0)), 1e-5f);
    // A ball facing code 2 looks along +x; colour 9 has no template, so code 1's template is used.
    EXPECT_LT(glm::length(board->Pieces()[0]->GetRotation() * glm::vec3(0, 0, 1) - glm::vec3(1, 0, 0)),
              1e-5f);
    EXPECT_EQ(board->Pieces().size(), 2u);
}

// Tune changes a copy of the valid settings and Camera false leaves the camera out, so a table row
// states just what it breaks. Name becomes part of the test's name and must be unique and free of
// spaces and punctuation.
struct BadBoard {
    std::string Name;
    Rows Board;
    std::function<void(FlightSettings&)> Tune = nullptr;
    bool Camera = true;
};

// The rows that break a rope also hold the good ball 1_1_1, because a board without a ball is
// refused anyway (NoBall) and would hide the reason under test. 99999999999 is above the 32-bit
// limit of 2147483647. An unknown colour alone is allowed, as 1_1_9 is built in the test above;
// 1_9_9 has an unknown direction too.
const std::vector<BadBoard> kBadBoards = {
    {"BallWithTooFewArguments", {{"1_1", "1_1_1"}}},
    {"RopeWithTooFewArguments", {{"2_1", "1_1_1"}}},
    {"FixedRopeWithTooFewArguments", {{"4_1", "1_1_1"}}},
    {"PartNotAnInteger", {{"1_a_1"}}},
    {"TrailingUnderscore", {{"1_1_1_"}}},
    {"NumberTooLarge", {{"1_1_99999999999"}}},
    {"StraightRopeOffsetAboveFour", {{"2_0_5", "1_1_1"}}},
    {"StraightRopeOffsetNegative", {{"4_1_-1", "1_1_1"}}},
    {"UnknownColourAndDirection", {{"1_9_9"}}},
    {"UnknownDirection", {{"1_7_1"}}},
    {"NoBall", {{"3", "4_0_0"}}},
    {"NoRows", {}},
    {"MissingCamera", {{"1_1_1"}}, nullptr, false},
    {"ZeroSpeed", {{"1_1_1"}}, [](FlightSettings& s) { s.MoveSpeeds[4] = 0.0f; }},
    {"ZeroFixSpeed", {{"1_1_1"}}, [](FlightSettings& s) { s.FixSpeed = 0.0f; }},
    {"NegativeFixTime", {{"1_1_1"}}, [](FlightSettings& s) { s.FixTimeDuration = -1.0f; }},
    {"NegativeExplodeDelay", {{"1_1_1"}}, [](FlightSettings& s) { s.ExplodeGameOverDelay = -0.5f; }},
};

class BadBoardTable : public IngameTest::BoardTest, public ::testing::WithParamInterface<BadBoard> {};

TEST_P(BadBoardTable, IsNotBuilt) {
    const auto& c = GetParam();
    auto settings = IngameTest::TestSettings();
    if (c.Tune)
        c.Tune(settings);
    auto model = IngameTest::MakeBoard(c.Board, settings, c.Camera);
    EXPECT_FALSE(model->IsPlayable());
    // A refused model holds no objects at all, not even good ones such as the 1_1_1 next to a bad
    // rope.
    EXPECT_TRUE(model->Pieces.empty() && model->Ropes.empty() && model->Bombs.empty());
    EXPECT_EQ(HeadlessBoard::Build(model), nullptr);
    // The scene's board component builds nothing from it either.
    auto* root = Engine::GameObject::Create("Board");
    auto* board = root->AddComponent<PuzzleBoardVM>();
    board->Init(model, false);
    EXPECT_TRUE(board->Pieces().empty());
}

INSTANTIATE_TEST_SUITE_P(Layouts, BadBoardTable, ::testing::ValuesIn(kBadBoards),
                         [](const auto& info) { return info.param.Name; });

} // namespace

namespace {

struct RailCase {
    int Direction, Length;
    float Offset, Speed;
    double Time;
    glm::vec3 Expected;
};

// The ping-pong along the rail; a rail of length 0 or a speed of 0 stays put and nothing is ever NaN.
TEST(RailMotionTest, PingPongAndStillRails) {
    // The distance, speed times time, folds back at the rail's end: with length 3 and speed 1,
    // time 4.5 is 1.5 past the end, so the place is 3 - 1.5 = 1.5. Speed 2 for 0.75 also gives
    // 1.5, along -z for direction 3. Directions 0 to 3 are -x, +z, +x and -z, and the offset is a
    // head start. A time of -1 gives the same place as 1, and NaN gives the start of the rail.
    const std::vector<RailCase> cases = {
        {2, 3, 0.0f, 1.0f, 1.0, {1, 0, 0}},       {2, 3, 0.0f, 1.0f, 4.5, {1.5f, 0, 0}},
        {1, 2, 0.5f, 1.0f, 0.0, {0, 0, 0.5f}},    {3, 2, 0.0f, 2.0f, 0.75, {0, 0, -1.5f}},
        {0, 1, 0.0f, 1.0f, 0.25, {-0.25f, 0, 0}}, {2, 0, 0.0f, 1.0f, 7.3, {0, 0, 0}},
        {2, 3, 0.0f, 0.0f, 7.3, {0, 0, 0}},       {2, 3, 0.0f, 1.0f, std::nan(""), {0, 0, 0}},
        {2, 3, 0.0f, 1.0f, -1.0, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        ProjectName::InGame::RailMotion rail(c.Direction, c.Length, c.Offset, c.Speed);
        const glm::vec3 p = rail.CalcPosition(c.Time);
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_LT(glm::length(p - c.Expected), 1e-4f)
            << "dir " << c.Direction << " len " << c.Length << " t " << c.Time << ": " << p.x << ", " << p.z;
    }
}

} // namespace
