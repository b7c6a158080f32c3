// The booster stock: the starting stock, spending, and master lookups.
#include <gtest/gtest.h>

#include "outgame/booster/BoosterService.h"
#include "tests/outgame/EconomyFixture.h"

using Shared::Database::DBModel;

namespace {

// The master data sets a starting stock of 3 bombs and 2 hammers; player rows come only from Init
// or Add.
class BoosterStockTest : public OutGameTest::EconomyFixture {
protected:
    BoosterStockTest()
        : EconomyFixture(R"({
            "booster": [["id","booster_id","boot_count","tips"], [], [1,1,3,"bomb tip"], [2,2,2,"hammer tip"]],
            "parameter": [["id","keyword","number"], [], [1,"booster_unlock_appeal_enable",1]]})") {}
    // Counts the player's booster rows, including those whose stock is down to 0.
    static int Rows() { return static_cast<int>(DBModel::I().Player.PlayerBooster.Values().size()); }
};

TEST_F(BoosterStockTest, TheFirstStartGivesTheStartingStockOnce) {
    BoosterService::I().Init();
    EXPECT_TRUE(BoosterService::I().UnlockAppealEnable);
    // Reopened before any count is read, so the values below come from storage.
    Reopen();
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(BoosterService::I().GetCount(BoosterType::Bomb), 3);
    EXPECT_EQ(BoosterService::I().GetCount(BoosterType::Hammer), 2);
    BoosterService::I().Remove(BoosterType::Bomb, 3);
    // A later start with a changed starting stock leaves existing rows alone.
    std::string error;
    ASSERT_TRUE(DBModel::I().Game.CacheFromJson(
        nlohmann::json::parse(R"({"booster": [["id","booster_id","boot_count"], [], [1,1,9], [2,2,9]]})"),
        error));
    // The bombs are at 3 - 3 = 0, but their row exists, and that is what counts: Init must not
    // fill it up to 9.
    BoosterService::I().Init();
    EXPECT_EQ(BoosterService::I().GetCount(BoosterType::Bomb), 0);
    EXPECT_EQ(BoosterService::I().GetCount(BoosterType::Hammer), 2);
}

// Remove returns the stock left afterwards and takes all or nothing.
TEST_F(BoosterStockTest, SpendingNeedsStockAndEverySpendIsSaved) {
    auto& boosters = BoosterService::I();
    EXPECT_EQ(boosters.Remove(BoosterType::Hammer, 1), 0); // no row: none made
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(boosters.Add(BoosterType::Hammer, 1), 1); // e.g. a cancelled use given back
    // Two asked for with one in stock: nothing is taken and 1 is left.
    EXPECT_EQ(boosters.Remove(BoosterType::Hammer, 2), 1);
    EXPECT_EQ(boosters.Remove(BoosterType::Hammer, 1), 0);
    EXPECT_EQ(boosters.Remove(BoosterType::Hammer, 1), 0);
    boosters.Add(BoosterType::Bomb, 5);
    Reopen();
    EXPECT_EQ(BoosterService::I().GetCount(BoosterType::Hammer), 0);
    EXPECT_EQ(BoosterService::I().GetCount(BoosterType::Bomb), 5);
    auto all = BoosterService::I().GetCountAll();
    // Spent hammers stay in the map with 0, since their row remains.
    EXPECT_EQ(all, (std::map<BoosterType, int>{{BoosterType::Bomb, 5}, {BoosterType::Hammer, 0}}));
}

TEST_F(BoosterStockTest, MasterRowsAreLookedUpByTheirId) {
    auto& boosters = BoosterService::I();
    ASSERT_TRUE(boosters.GetBooster(BoosterType::Hammer));
    // The lookup takes the enum or the plain id; Hammer is 2.
    EXPECT_EQ(boosters.GetBooster(2)->Tips, "hammer tip");
    EXPECT_EQ(boosters.GetBooster(7), nullptr);
    // Looking up a player row does not create it: it is null until the first Add.
    EXPECT_EQ(boosters.GetPlayerBooster(1), nullptr);
    boosters.Add(BoosterType::Bomb, 1);
    ASSERT_TRUE(boosters.GetPlayerBooster(1));
    EXPECT_EQ(boosters.GetPlayerBooster(1)->Count, 1);
}

} // namespace
