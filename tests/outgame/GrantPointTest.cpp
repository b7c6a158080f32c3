// The grant point over every item type, the reward lists, the line texts, and the purse's limits; each
// grant is read back from the database after a restart.
#include <climits>

#include <gtest/gtest.h>

#include "outgame/booster/BoosterService.h"
#include "outgame/item/ItemService.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "outgame/skin/SkinService.h"
#include "outgame/wallet/WalletService.h"
#include "tests/outgame/EconomyFixture.h"

using Shared::Database::DBModel;

namespace {

// In each table the first row names the columns, the second is left empty, and data follows.
// Reward 10 mixes lines that can be granted with ones that cannot: "Coins" matches no item type
// and one Coin line has a count of -40. Reward 11 holds a single skin that the first start does
// not own.
constexpr const char* Master = R"({
    "booster": [["id","booster_id","boot_count"], [], [1,1,3], [2,2,2]],
    "reward": [["id","reward_id","item_type","item_id","item_count"], [],
        [1,10,"Coin",0,30], [2,11,"Skin",5,1], [3,10,"Coins",0,99], [4,10,"Booster",1,2],
        [5,10,"Coin",0,-40], [6,10,"Skin",1,1], [7,10,"NoAds",0,1]]})";

// What the player holds, as stored.
struct Holdings {
    // The defaulted comparison covers each field, so a grant that also touches something it should
    // not, such as a heart date, fails its case.
    int Coin = 0, Bomb = 0, Hammer = 0, SkinRows = 0;
    bool Skin7 = false, NoAds = false;
    std::string HeartRecovery, HeartInfinite;
    bool operator==(const Holdings&) const = default;
};

// GoogleTest prints a failed comparison through this operator, so a mismatch shows both holdings
// in words instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Holdings& h) {
    return os << "coin " << h.Coin << " bomb " << h.Bomb << " hammer " << h.Hammer << " skins " << h.SkinRows
              << (h.Skin7 ? " +7" : "") << (h.NoAds ? " noads" : "") << " hearts " << h.HeartRecovery << "/"
              << h.HeartInfinite;
}

class GrantPointTest : public OutGameTest::EconomyFixture {
protected:
    // The base constructor has already opened the database and loaded the master tables, which the
    // services need before their Init.
    GrantPointTest() : EconomyFixture(Master) { StartServices(); }

    void StartServices() {
        BoosterService::I().Init();
        SkinService::I().Init();
        WalletService::I().Init();
    }
    // The database is reopened before the services start, so their Init works from what was saved
    // and not from the state of the previous run.
    void RestartGame() {
        Reopen();
        StartServices();
    }
    // Reads the player tables directly and not through the services. Called after RestartGame, it
    // therefore shows what reached the database, not what a service still holds in memory.
    static Holdings Stored() {
        auto& p = DBModel::I().Player;
        Holdings h;
        h.Coin = p.PlayerWallet.Value()->Coin;
        // Stock is summed over the rows, so a duplicate row for a type would show up as a wrong
        // total. Any type other than 1 is counted as a hammer.
        for (const auto& row : p.PlayerBooster.Values())
            (row->TypeId == 1 ? h.Bomb : h.Hammer) += row->Count;
        for (const auto& row : p.PlayerSkin.Values()) {
            ++h.SkinRows;
            h.Skin7 = h.Skin7 || row->SkinId == 7;
        }
        h.NoAds = p.PlayerPurchaseProduct.Value()->NoAds;
        h.HeartRecovery = p.PlayerHeart.Value()->RecoveryDate;
        h.HeartInfinite = p.PlayerHeart.Value()->InfiniteDate;
        return h;
    }
};

TEST_F(GrantPointTest, EveryItemTypeIsGrantedOrIgnoredAndTheGrantSurvivesARestart) {
    // Type, Id and Count are the grant; the remaining fields are the change expected from it. They
    // default to nothing, so a row with three values, such as Gem 0 5, says that the grant must
    // leave the holdings as they were.
    struct Case {
        const char* Type;
        int Id, Count;
        int Coin = 0, Bomb = 0, Hammer = 0, SkinRows = 0;
        bool Skin7 = false, NoAds = false;
    };
    const std::vector<Case> cases = {
        {"None", 0, 5},
        {"NoAds", 0, 0, 0, 0, 0, 0, false, true},
        {"Coin", 0, 50, 50},
        {"Gem", 0, 5},
        {"Heart", 0, 5},
        {"InfiniteHeart", 0, 3600},
        {"Item", 3, 2},
        {"Pack", 1, 1},
        {"Pack_Starter", 1, 1},
        {"Pack_NoAds", 1, 1},
        {"Skin", 7, 1, 0, 0, 0, 1, true},
        {"Skin", 7, 1, 0, 0, 0, 0, true}, // owned already: no second row
        {"Booster", 2, 4, 0, 0, 4},
        {"Booster", 1, 1, 0, 1},
        {"Coins", 0, 50},   // names no member
        {"coin", 0, 50},    // member names are exact
        {"Coin", 0, -10},   // a negative amount takes nothing away
        {"Booster", 1, -3}, // nor does a negative stock line
    };
    // The cases above name twelve different item types. A new member makes this fail, as a
    // reminder to add a case for it.
    ASSERT_EQ(EnumExt<ItemType>::GetLength(), 12);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Type) + " " + std::to_string(c.Id) + " " + std::to_string(c.Count));
        // Each case starts from what the earlier ones left in the database, so the table gives
        // changes and not totals. After Coin 50 the later Coin -10 must still read 50 more than at
        // the start.
        Holdings expected = Stored();
        expected.Coin += c.Coin;
        expected.Bomb += c.Bomb;
        expected.Hammer += c.Hammer;
        expected.SkinRows += c.SkinRows;
        // Ownership flags are joined with "or" because they stay set: the second Skin 7 case
        // expects no new row but still expects the skin to be owned.
        expected.Skin7 = expected.Skin7 || c.Skin7;
        expected.NoAds = expected.NoAds || c.NoAds;
        ItemService::I().Recive(ItemData(c.Type, c.Id, c.Count));
        RestartGame();
        EXPECT_EQ(Stored(), expected);
        EXPECT_EQ(WalletService::I().Coin.Value(), expected.Coin);
    }
}

TEST_F(GrantPointTest, ARewardListIsGrantedInOrderPastLinesItCannotGrant) {
    // An unreadable type does not drop its line: the list keeps all six rows in table order, so
    // index 1 is the "Coins" row. It reads as None and keeps its text in TypeStr. An unknown
    // reward id gives an empty list.
    auto lines = ItemService::I().GetItemDatas(10);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[1].Type, ItemType::None);
    EXPECT_EQ(lines[1].TypeStr, "Coins");
    EXPECT_TRUE(ItemService::I().GetItemDatas(99).empty());

    const auto before = Stored();
    ItemService::I().Recive(lines);
    RestartGame();
    auto after = Stored();
    // Of the three coin-like lines just the first counts: 30 is added, "Coins" 99 is skipped and
    // -40 takes nothing. The booster, which comes after the skipped line, shows that the list is
    // not abandoned there.
    EXPECT_EQ(after.Coin, before.Coin + 30);
    EXPECT_EQ(after.Bomb, before.Bomb + 2);
    EXPECT_EQ(after.SkinRows, before.SkinRows); // skin 1 is owned from the first start
    EXPECT_TRUE(after.NoAds);

    ItemService::I().Recive(11); // by reward id
    EXPECT_TRUE(SkinService::I().IsUnlock(5));
}

TEST_F(GrantPointTest, LineTextsAndThumbnails) {
    struct Case {
        const char* Type;
        int Id, Count;
        const char* CountText;
        const char* Thumb;
    };
    // Unlimited time is given in seconds and shown in hours when it divides evenly, otherwise in
    // minutes: 7200 is "2h", while 5400 is one and a half hours and becomes "90m". Item ids are
    // padded to four digits in the path, and a booster without a name of its own falls back to its
    // id.
    for (const auto& c : std::vector<Case>{
             {"Coin", 0, 120, "120", "Sprites/Item/coin"},
             {"Item", 7, 3, "×3", "Sprites/Item/0007"},
             {"InfiniteHeart", 0, 3600, "1h", ""},
             {"InfiniteHeart", 0, 7200, "2h", ""},
             {"InfiniteHeart", 0, 5400, "90m", ""},
             {"Skin", 1001, 1, "", "Sprites/Skin/1001"},
             {"Booster", 1, 2, "", "Sprites/Booster/bomb"},
             {"Booster", 2, 2, "", "Sprites/Booster/hammer"},
             {"Booster", 9, 2, "", "Sprites/Booster/9"},
             {"Heart", 0, 5, "", ""},
             {"Nonsense", 0, 5, "", ""},
         }) {
        ItemData d(c.Type, c.Id, c.Count);
        EXPECT_EQ(d.CountText, c.CountText) << c.Type << " " << c.Count;
        EXPECT_EQ(d.ThumbPath, c.Thumb) << c.Type << " " << c.Id;
    }
}

TEST_F(GrantPointTest, RemoveCoinWhenShortChangesAndSavesNothing) {
    auto& wallet = WalletService::I();
    wallet.AddCoin(99);
    std::vector<int> heard;
    // Subscribing delivers the current value at once, so a single 99 in the list means that
    // neither refused removal notified anyone.
    auto sub = wallet.Coin.Subscribe([&](int v) { heard.push_back(v); });
    {
        // Written behind the service's back: a save by RemoveCoin would overwrite it.
        DataTest::RawDb raw(DbPath(), DataTest::PackagedDbKey());
        ASSERT_EQ(raw.Exec("UPDATE player_wallet SET coin = 77"), 0);
    }
    // 100 is more than the 99 held, and a negative amount is refused too; otherwise removing -5
    // would add coins.
    wallet.RemoveCoin(100);
    wallet.RemoveCoin(-5);
    EXPECT_EQ(wallet.Coin.Value(), 99);
    EXPECT_FALSE(wallet.HasCoin(100));
    EXPECT_EQ(heard, std::vector<int>{99});
    sub.Dispose();
    RestartGame();
    // The 77 written directly to the file is still there, so the refused removals did not save the
    // 99 held in memory.
    EXPECT_EQ(WalletService::I().Coin.Value(), 77);

    // Removing exactly what is held is allowed and leaves zero.
    WalletService::I().RemoveCoin(77);
    RestartGame();
    EXPECT_EQ(WalletService::I().Coin.Value(), 0);
}

TEST_F(GrantPointTest, CountsStopAtTheTopAndNeverGoNegative) {
    auto& wallet = WalletService::I();
    // Only 5 is left before the top, so a plain addition of 100 would overflow a signed int. The
    // sum must stop at INT_MAX instead.
    wallet.AddCoin(INT_MAX - 5);
    wallet.AddCoin(100);
    EXPECT_EQ(wallet.Coin.Value(), INT_MAX);
    wallet.AddRewardVideoAdSkipTicket(INT_MAX);
    wallet.AddRewardVideoAdSkipTicket(1);
    wallet.RemoveRewardVideoAdSkipTicket(-1);
    EXPECT_EQ(wallet.RewardVideoAdSkipTicket.Value(), INT_MAX);

    auto& boosters = BoosterService::I();
    // Add and Remove return the resulting count, and a negative removal must not push a full stock
    // over the top.
    EXPECT_EQ(boosters.Add(BoosterType::Bomb, INT_MAX), INT_MAX);
    EXPECT_EQ(boosters.Remove(BoosterType::Bomb, -1), INT_MAX);
    RestartGame();
    EXPECT_EQ(WalletService::I().Coin.Value(), INT_MAX);
    EXPECT_EQ(BoosterService::I().GetCount(BoosterType::Bomb), INT_MAX);

    // A stored count below zero (a damaged file) reads as none.
    {
        DataTest::RawDb raw(DbPath(), DataTest::PackagedDbKey());
        ASSERT_EQ(raw.Exec("UPDATE player_wallet SET coin = -50"), 0);
    }
    RestartGame();
    EXPECT_EQ(WalletService::I().Coin.Value(), 0);
    // The addition starts from the corrected zero. Starting from the stored -50 would give -40
    // instead of 10.
    WalletService::I().AddCoin(10);
    EXPECT_EQ(WalletService::I().Coin.Value(), 10);
}

} // namespace
