// Stage progression: the order rule (listed counts, gaps, the endless repeat cycle) and the saved count.
#include <climits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "data/model/DBModel.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "tests/data/support/DataFixture.h"

using Shared::Database::DBModel;
using Shared::Database::Game::StageNormalDTO;
using Shared::Database::Game::StageNormalOrderDTO;

namespace {

// Short form of an order row for the tables below; Orders adds the row id.
struct OrderLine {
    int OrderId;
    int StageId;
    bool Repeat;
};

// Row ids count up from 1 in list order, whatever the order ids are. A list starting with order
// ids 3, 1 gets row ids 1, 2, so table order and play order can differ.
std::vector<NormalStageService::OrderRow> Orders(const std::vector<OrderLine>& lines) {
    std::vector<NormalStageService::OrderRow> out;
    int id = 1;
    for (const auto& s : lines) {
        auto row = std::make_shared<StageNormalOrderDTO>();
        row->Id = id++;
        row->OrderId = s.OrderId;
        row->StageId = s.StageId;
        row->IsRepeat = s.Repeat ? 1 : 0;
        out.push_back(row);
    }
    return out;
}

// A repeated id gives separate rows with equal values, which the test for the first match needs.
// ContentId is ten times the stage id.
std::vector<NormalStageService::StageRow> Stages(std::initializer_list<int> stageIds) {
    std::vector<NormalStageService::StageRow> out;
    for (int id : stageIds) {
        auto row = std::make_shared<StageNormalDTO>();
        row->Id = id;
        row->StageId = id;
        row->ContentId = id * 10;
        out.push_back(row);
    }
    return out;
}

// Order rows 1..100 playing stages 1..100, the rows with the given order ids (in the given table order)
// moved to the end and marked for repetition.
std::vector<OrderLine> HundredWithRepeats(std::initializer_list<int> repeats) {
    std::vector<OrderLine> lines;
    for (int i = 1; i <= 100; ++i)
        if (std::find(repeats.begin(), repeats.end(), i) == repeats.end())
            lines.push_back({i, i, false});
    // Appended in the order given, not sorted: {43, 41, 42} leaves 97 plain rows followed by 43,
    // 41, 42. Each keeps its own order id, so counts up to 100 still find their row directly.
    for (int r : repeats)
        lines.push_back({r, r, true});
    return lines;
}

// Tables are handed straight to Init, so these tests need no database.
class NormalStageOrderTest : public ::testing::Test {
protected:
    // The service is a singleton and would otherwise carry its rows into the next test.
    ~NormalStageOrderTest() override { Shared::SingletonRegistry::ResetAll(); }
    // The order id of the row chosen for a count, -1 for none.
    int Chosen(int count) {
        // No table here uses a negative order id, so -1 can only mean that no row was found.
        auto row = NormalStageService::I().GetStageOrder(count);
        return row ? row->OrderId : -1;
    }
};

TEST_F(NormalStageOrderTest, OrderRuleWithGapsAndRepeatRows) {
    struct Case {
        const char* Name;
        std::vector<OrderLine> Table;
        std::vector<std::pair<int, int>> CountToOrderId;
    };
    // A count equal to an order id takes that row. Past the end of a hundred rows the repeat rows
    // cycle by (count - 100 - 1) mod their number: with 50 of them, 151 gives 50 mod 50 = 0, row
    // 51, and 250 gives 149 mod 50 = 49, row 100. With 43, 41, 42, count 102 gives 1, the second
    // listed, 41. Where neither applies, the smallest order id is played.
    const std::vector<Case> cases{
        {"listed counts, gaps and counts below the first take the smallest order id",
         {{3, 30, false}, {1, 10, false}, {2, 20, false}, {5, 50, false}, {7, 70, false}},
         {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {5, 5}, {6, 1}, {7, 7}, {0, 1}, {-3, 1}}},
        {"a hundred rows, rows 51 to 100 repeating",
         [] {
             std::vector<OrderLine> s;
             for (int i = 1; i <= 100; ++i)
                 s.push_back({i, i, i > 50});
             return s;
         }(),
         {{100, 100}, {101, 51}, {150, 100}, {151, 51}, {250, 100}}},
        {"repeat rows 41, 42, 43 cycle from count 101",
         HundredWithRepeats({41, 42, 43}),
         {{41, 41}, {101, 41}, {102, 42}, {103, 43}, {104, 41}}},
        {"repeat rows listed out of order cycle in table order",
         HundredWithRepeats({43, 41, 42}),
         {{101, 43}, {102, 41}, {103, 42}, {104, 43}}},
        {"no repeat rows: beyond the list plays the smallest order id",
         {{2, 20, false}, {3, 30, false}},
         {{4, 2}, {1000, 2}}},
        {"duplicate order ids: the first in table order",
         {{2, 20, false}, {1, 10, false}, {1, 11, true}},
         {{1, 1}, {3, 1}}},
        {"no order rows at all", {}, {{1, -1}, {5, -1}}},
    };
    for (const auto& c : cases) {
        // Each Init replaces the table of the case before. The stage list stays empty because only
        // order rows are looked up.
        NormalStageService::I().Init({}, Orders(c.Table));
        for (auto [count, orderId] : c.CountToOrderId)
            EXPECT_EQ(Chosen(count), orderId) << c.Name << ", count " << count;
    }
    // Which of two rows with the same order id was chosen shows in its stage.
    NormalStageService::I().Init({}, Orders({{1, 10, false}, {1, 11, false}}));
    EXPECT_EQ(NormalStageService::I().GetStageOrder(1)->StageId, 10);
}

// INT_MAX - 4 is 2147483643, which 3 divides exactly, so the largest possible count lands on the
// start of the cycle.
TEST_F(NormalStageOrderTest, AHugeCountStillCycles) {
    NormalStageService::I().Init({}, Orders({{1, 1, true}, {2, 2, true}, {3, 3, true}}));
    // (INT_MAX - 3 - 1) mod 3 = 0 -> the first repeat row.
    EXPECT_EQ(Chosen(INT_MAX), 1);
}

TEST_F(NormalStageOrderTest, StageRowFollowsTheOrderRow) {
    // Stage 2 is there twice and stage 9 not at all: one order row tests the choice between
    // duplicates, the other a missing stage.
    NormalStageService::I().Init(Stages({1, 2, 2}), Orders({{1, 2, false}, {2, 9, false}}));
    auto [order, stage] = NormalStageService::I().GetStageByTotalCount(1);
    ASSERT_TRUE(order && stage);
    EXPECT_EQ(stage->StageId, 2);
    // The two rows hold equal values, so only comparing pointers shows that both lookups return
    // the same one.
    EXPECT_EQ(stage.get(), NormalStageService::I().GetStage(2).get()); // the first of the two
    // An order row whose stage does not exist leaves no stage to play.
    auto missing = NormalStageService::I().GetStageByTotalCount(2);
    EXPECT_EQ(missing.first->StageId, 9);
    EXPECT_EQ(missing.second, nullptr);
    EXPECT_EQ(NormalStageService::I().GetStage(9), nullptr);
}

TEST_F(NormalStageOrderTest, HardLevelIsCellTypeOneOnly) {
    // The values 2 and -1 show that the check is for exactly 1, not for non-zero or for 1 and
    // above.
    for (auto [cellType, hard] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
        StageNormalOrderDTO row;
        row.CellType = cellType;
        EXPECT_EQ(NormalStageService::IsHardLevel(row), hard) << cellType;
    }
}

// Works on the saved player data. Reload restarts and opens the database again, so what is read
// afterwards was stored and not just held in memory.
class NormalStageCountTest : public DataTest::DataFixture {
protected:
    NormalStageCountTest() { InitDatabase(); }
    void Reload() {
        Restart();
        InitDatabase();
    }
    // Reads the player row directly and not through the service, so a value can be seen before
    // Init corrects it.
    int Stored() { return DBModel::I().Player.PlayerNormalStage.Value()->TotalCount; }
};

TEST_F(NormalStageCountTest, AFreshPlayerStartsAtOneAndPlaysTheFirstOrder) {
    std::string error;
    // Order id 2 is listed before order id 1, so the first stage is found by order id and not by
    // position: count 1, order 1, stage 7, content 3.
    ASSERT_TRUE(DBModel::I().Game.CacheFromJson(nlohmann::json::parse(R"({
            "stage_normal": [["id","stage_id","content_id","move_count"], [], [1,7,3,5], [2,8,4,6]],
            "stage_normal_order": [["id","order_id","stage_id","is_repeat"], [], [1,2,8,0], [2,1,7,0]]})"),
                                                error))
        << error;
    EXPECT_EQ(Stored(), 0);
    // Raises the fresh count from 0 to 1.
    NormalStageService::I().Init();
    EXPECT_EQ(NormalStageService::I().TotalCount(), 1);
    auto [order, stage] = NormalStageService::I().GetStageByTotalCount(NormalStageService::I().TotalCount());
    ASSERT_TRUE(order && stage);
    EXPECT_EQ(order->OrderId, 1);
    EXPECT_EQ(stage->ContentId, 3);
    Reload();
    EXPECT_EQ(Stored(), 1); // the correction was saved
}

TEST_F(NormalStageCountTest, EveryChangeIsSavedAtOnce) {
    NormalStageService::I().Init();
    // Returns the new count: Init made it 1, so the two calls give 2 and 3.
    EXPECT_EQ(NormalStageService::I().AddTotalCount(), 2);
    EXPECT_EQ(NormalStageService::I().AddTotalCount(), 3);
    // Nothing asks for a save before this, so the count of 3 survives only if AddTotalCount stored
    // it.
    Reload();
    EXPECT_EQ(NormalStageService::I().TotalCount(), 3);
    NormalStageService::I().Init(); // a stored count of 1 or more is kept
    EXPECT_EQ(NormalStageService::I().TotalCount(), 3);
    EXPECT_EQ(NormalStageService::I().Debug_SetNormalStageTotalCount(40), 40);
    Reload();
    EXPECT_EQ(Stored(), 40);
}

TEST_F(NormalStageCountTest, AStoredCountBelowOneIsCorrected) {
    // SetTotalCount stores the value as given. The -4 is still there after the reload, and only
    // Init brings it up to 1.
    NormalStageService::I().SetTotalCount(-4);
    Reload();
    EXPECT_EQ(NormalStageService::I().TotalCount(), -4);
    NormalStageService::I().Init();
    EXPECT_EQ(NormalStageService::I().TotalCount(), 1);
    Reload();
    EXPECT_EQ(Stored(), 1);
}

} // namespace
