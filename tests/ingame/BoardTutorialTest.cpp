/*
 * Checks which tutorials a board starts at set-up, in what order and with which texts, and how the
 * hammer's tutorial points at a ball. Rows of master data are made by hand and passed into the
 * board model, where a null row means that there is no such tutorial. The results are read in two
 * ways: from a log of bus messages, and from the pointer objects of the pieces. The log has to
 * exist before the board is built, because set-up already publishes the messages it records.
 */
#include <memory>
#include <string>
#include <vector>

#include "data/master/game/BoosterDAO.h"
#include "data/master/game/GimmickTutorialDAO.h"
#include "engine/core/GameObject.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/headless/HeadlessBoard.h"
#include "ingame/messages/Messages.h"
#include "ingame/piece/PieceVM.h"
#include "tests/ingame/BoardFixture.h"

using namespace ProjectName::InGame;
using namespace ProjectName::InGame::Messages;
using Shared::Database::Game::BoosterDTO;
using Shared::Database::Game::GimmickTutorialDTO;

namespace {

std::shared_ptr<GimmickTutorialDTO> GimmickRow() {
    auto row = std::make_shared<GimmickTutorialDTO>();
    row->Id = 7;
    row->TutorialId = 3;
    row->Thumbnail = "gimmick/rope_cut";
    row->DisplayName = "Cut rope";
    row->Description = "A rope with a number breaks after that many bounces.";
    return row;
}

// The id alone varies; the texts speak of the hammer even for id 1, so a highlight that went by
// name would show up in the test for other boosters. Desc and TutorialDescription differ so that
// using the wrong one is noticed.
std::shared_ptr<BoosterDTO> BoosterRow(int id) {
    auto row = std::make_shared<BoosterDTO>();
    row->Id = id;
    row->Thumbnail = "booster/hammer";
    row->DisplayName = "Hammer";
    row->Desc = "not the tutorial text";
    row->TutorialDescription = "Tap a ball to smash it.";
    return row;
}

// What the board tells the HUD and the balls, in order.
struct TutorialLog {
    std::vector<std::string> Order;
    std::vector<ShowGimmickTutorial> Gimmick;
    std::vector<ShowPlayerGimmickTutorial> Booster;
    // The handlers keep this object's address, so it must stay where it was constructed for as
    // long as messages can arrive.
    TutorialLog() {
        auto& b = Engine::Rx::MessageBroker::Default();
        b.Receive<EnableInput>().Subscribe([this](const EnableInput& m) {
            Order.push_back(m.IsForAllPieces() ? "enable all" : "enable one");
        });
        b.Receive<ShowGimmickTutorial>().Subscribe([this](const ShowGimmickTutorial& m) {
            Order.push_back("gimmick");
            Gimmick.push_back(m);
        });
        b.Receive<ShowPlayerGimmickTutorial>().Subscribe([this](const ShowPlayerGimmickTutorial& m) {
            Order.push_back("booster");
            Booster.push_back(m);
        });
    }
};

class BoardTutorialTest : public IngameTest::BoardTest {
protected:
    // Views are off by default, which is enough for tests that only read messages. Tests that look
    // at pointers pass true.
    PuzzleBoardVM* Build(const IngameTest::Rows& rows, const std::vector<std::pair<int, int>>& steps,
                         std::shared_ptr<GimmickTutorialDTO> gimmick, std::shared_ptr<BoosterDTO> booster,
                         bool withViews = false) {
        auto model = IngameTest::MakeBoard(rows, IngameTest::TestSettings(), true, steps, std::move(gimmick),
                                           std::move(booster));
        auto* board = Engine::GameObject::Create("Board")->AddComponent<PuzzleBoardVM>();
        board->Init(model, withViews);
        return board;
    }
    // Counts active pointers rather than naming a ball, so a test need not know which open ball
    // was chosen.
    static int PointersShown(PuzzleBoardVM& board) {
        int n = 0;
        for (auto* piece : board.Pieces())
            n += piece->_pointer->ActiveSelf() ? 1 : 0;
        return n;
    }
    Engine::Rx::MessageBroker& Bus() { return Engine::Rx::MessageBroker::Default(); }
};

// At set-up the ball tutorial's first step, then the gimmick popup, then the booster popup, each carrying the
// texts of its own row (the booster's tutorial text, not its shop description).
TEST_F(BoardTutorialTest, SetUpStartsEachTutorialInOrderWithItsRowsTexts) {
    TutorialLog log;
    // The single step at (1, 0) addresses one ball, hence one "enable one" entry ahead of the two
    // popups.
    Build({{"1_1_1", "1_1_1"}}, {{1, 0}}, GimmickRow(), BoosterRow(2));
    EXPECT_EQ(log.Order, (std::vector<std::string>{"enable one", "gimmick", "booster"}));
    ASSERT_EQ(log.Gimmick.size(), 1u);
    EXPECT_EQ(log.Gimmick[0].ThumbnailPath, "gimmick/rope_cut");
    EXPECT_EQ(log.Gimmick[0].DisplayName, "Cut rope");
    EXPECT_EQ(log.Gimmick[0].Description, "A rope with a number breaks after that many bounces.");
    ASSERT_EQ(log.Booster.size(), 1u);
    EXPECT_EQ(log.Booster[0].ID, 2);
    EXPECT_EQ(log.Booster[0].ThumbnailPath, "booster/hammer");
    EXPECT_EQ(log.Booster[0].DisplayName, "Hammer");
    EXPECT_EQ(log.Booster[0].Description, "Tap a ball to smash it.");
}

TEST_F(BoardTutorialTest, NoRowsNoPopups) {
    TutorialLog log;
    // With no tutorial steps either, set-up sends no EnableInput, so the log stays entirely empty.
    auto* board = Build({{"1_1_1"}}, {}, nullptr, nullptr);
    EXPECT_TRUE(log.Order.empty());
    // Asked again without rows, the board still says nothing.
    board->GetModel()->StartGimmickTutorial();
    board->GetModel()->StartPlayerGimmickTutorial();
    EXPECT_TRUE(log.Order.empty());
}

// The hammer's tutorial (booster row id 2) marks one open ball: its finger shows when a booster is taken into
// use and goes when the booster strikes.
TEST_F(BoardTutorialTest, HammerTutorialHighlightsOneOpenBallUntilTheStrike) {
    auto* board = Build({{"1_1_1", "1_1_2", "1_1_3"}}, {}, nullptr, BoosterRow(2), true);
    EXPECT_EQ(PointersShown(*board), 0); // chosen, not shown yet
    Bus().Publish(OnUseBooster(BoosterType::Hammer));
    EXPECT_EQ(PointersShown(*board), 1);
    Bus().Publish(OnBoosterEffectStart(BoosterType::Hammer));
    EXPECT_EQ(PointersShown(*board), 0);
    // The choice is forgotten: a second use shows nothing.
    Bus().Publish(OnUseBooster(BoosterType::Hammer));
    EXPECT_EQ(PointersShown(*board), 0);
}

// Booster row id 1 leads to no choice of ball, so taking a booster into use has no finger to show.
TEST_F(BoardTutorialTest, OtherBoostersTutorialHighlightsNothing) {
    auto* board = Build({{"1_1_1", "1_1_2"}}, {}, nullptr, BoosterRow(1), true);
    Bus().Publish(OnUseBooster(BoosterType::Bomb));
    EXPECT_EQ(PointersShown(*board), 0);
}

// Only balls still on the board can be chosen; with none left nothing is.
TEST_F(BoardTutorialTest, HammerHighlightSkipsSolvedBalls) {
    // Built without a booster row so that no ball is chosen at set-up. The row is added after ball
    // 0 is solved, which leaves ball 1 as the only candidate and makes the outcome certain.
    auto* board = Build({{"1_1_1", "1_1_2"}}, {}, nullptr, nullptr, true);
    ASSERT_TRUE(HeadlessBoard::TapBall(*board, 0, 0.0).Accepted);
    ASSERT_TRUE(board->Pieces()[0]->IsSolved());
    board->GetModel()->PlayerGimmickTutorial = BoosterRow(2);
    board->GetModel()->StartPlayerGimmickTutorial();
    Bus().Publish(OnUseBooster(BoosterType::Hammer));
    EXPECT_FALSE(board->Pieces()[0]->_pointer->ActiveSelf());
    EXPECT_TRUE(board->Pieces()[1]->_pointer->ActiveSelf());
    // The strike clears the finger and the choice, so the last part starts with nothing left over
    // from ball 1.
    Bus().Publish(OnBoosterEffectStart(BoosterType::Hammer));

    ASSERT_TRUE(HeadlessBoard::TapBall(*board, 1, 0.0).Accepted);
    // Both balls are solved by now, so the request has to cope with an empty set of candidates and
    // leave no pointer active.
    board->GetModel()->StartPlayerGimmickTutorial();
    Bus().Publish(OnUseBooster(BoosterType::Hammer));
    EXPECT_EQ(PointersShown(*board), 0);
}

} // namespace
