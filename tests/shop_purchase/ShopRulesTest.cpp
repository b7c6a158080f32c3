// The shop's rules: what is on sale by term and version and in which order, bought non-consumables and
// ad-removal offers leaving the list, the prices before and after the store connects, the grant of packs,
// and the video and free coins with their cap and interval across the date line.
#include <gtest/gtest.h>

#include "app/time/KelTimeUtil.h"
#include "engine/rx/MessageBroker.h"
#include "outgame/item/ItemService.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "shop_services/ad_shop/AdShopService.h"
#include "shop_services/free_shop/FreeShopService.h"
#include "shop_services/shop/PurchaseShopApplyMessage.h"
#include "shop_services/shop/ShopService.h"
#include "tests/shop_purchase/PurchaseFixture.h"

namespace {

using ShopTest::PurchaseFixture;

// Rows 1-7 judged by term and version (the app is 1.0.0, now is 2027), sort orders with ties.
constexpr const char* TermMaster = R"({
    "shop": [["id","shop_id","sort_order","item_type","item_id","item_count","img_name","cost_type","iap_id",
              "start_date","end_date","version_ios","version_android"], [],
        [1,1,5,"Coin",0,1,"","Coin",0,"none","none","null","null"],
        [2,2,1,"Coin",0,2,"","Coin",0,"2099-1-1 0:00:00","none","null","null"],
        [3,3,5,"Coin",0,3,"","Coin",0,"2020-1-1 0:00:00","2099-1-1 0:00:00","null","null"],
        [4,4,0,"Coin",0,4,"","Coin",0,"none","2020-1-1 0:00:00","null","null"],
        [5,5,2,"Coin",0,5,"","Coin",0,"none","none","null","1.0.1"],
        [6,6,2,"Coin",0,6,"","Coin",0,"none","none","9.9.9","1.0.0"],
        [7,7,5,"Coin",0,7,"","Coin",0,"none","broken","null","null"]]})";

// Replaces the fixture's usual master data with the table above, so the rows under test are
// exactly those seven.
class ShopTermTest : public PurchaseFixture {
protected:
    ShopTermTest() : PurchaseFixture(TermMaster) {}
};

// Rows 1, 3 and 6 remain. Row 6 has sort order 2 and comes first; rows 1 and 3 share 5 and keep
// their table order, so an unstable sort could break this.
TEST_F(ShopTermTest, OnSaleByTermAndAndroidVersionInSortOrderWithTiesInTableOrder) {
    std::vector<int> ids;
    for (const auto& e : ShopService::I().GetArrivalShops())
        ids.push_back(e.ShopId());
    // 2 not started, 4 ended, 5 needs 1.0.1, 7 has an unreadable end; 6 carries an iOS minimum unread.
    EXPECT_EQ(ids, (std::vector<int>{6, 1, 3}));
}

class ShopRulesTest : public PurchaseFixture {};

// Reduces the list to item types and marks an entry that cannot be bought with "!". An expected
// list without marks therefore also checks that each entry can be purchased.
std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (const auto& e : ShopService::I().GetArrivalShops())
        out.push_back(e.Dto->ItemType + (e.CanPurchase ? "" : "!"));
    return out;
}

TEST_F(ShopRulesTest, BoughtNonConsumablesAndAdRemovalOffersLeaveTheList) {
    StartPurchases();
    // The subscription row (sort order 9) is never on sale.
    const std::vector<std::string> all{"Coin", "Coin", "Coin", "NoAds", "Pack", "Pack_NoAds"};
    EXPECT_EQ(Listed(), all);
    // Product 1 may be bought repeatedly, so the list must be the same before and after.
    Buy(1); // a consumable stays
    Settle(0.5);
    EXPECT_EQ(Listed(), all);
    // One purchase removes two entries: the pack because it is now owned, and the separate
    // ad-removal offer because it has nothing left to give.
    Buy(4); // the VIP pack also removes ads
    Settle(0.5);
    ASSERT_EQ(Outcome, "success");
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Coin", "Coin", "Coin", "Pack"}));
    EXPECT_FALSE(ShopService::I().GetArrivalNoAdsShop());
    // Bought again through the shop: refused before the store.
    const int asked = Store().Log().Count("InitiatePurchase");
    Buy(4);
    Settle(0.5);
    EXPECT_EQ(Outcome, "fail 0");
    // An unchanged request count shows that the refusal came from the shop; the failure code alone
    // would not tell it apart from a refusal by the store.
    EXPECT_EQ(Store().Log().Count("InitiatePurchase"), asked);
}

TEST_F(ShopRulesTest, WithAdsRemovedTheOffersGoEvenWhileStillPurchasable) {
    // Ads are removed by a direct grant, without any purchase. Neither offer counts as bought, so
    // they can leave the list only through the ad-removal rule itself.
    ItemService::I().Recive(ItemType::NoAds, 0, 1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Coin", "Coin", "Coin", "Pack"}));
    EXPECT_FALSE(ShopService::I().GetArrivalNoAdsShop());
}

TEST_F(ShopRulesTest, PricesReadAsWaitingUntilTheStoreConnects) {
    // Fetched before connecting and kept, to show that an entry already held goes on with the
    // waiting text until UpdatePriceText refreshes it.
    auto entry = ShopService::I().GetShopData(1).value();
    EXPECT_EQ(entry.PriceText, PurchaseService::WaitingPriceText);
    EXPECT_EQ(ShopService::I().GetShopData(5)->PriceText, "") << "a video reward has no price";
    int connected = 0;
    // Subscribed before the connection starts, because the test expects to hear exactly one signal
    // from it.
    auto sub = Purchases().OnConnected().Subscribe([&](Engine::Unit) { ++connected; });
    StartPurchases();
    EXPECT_EQ(connected, 1);
    ShopService::I().UpdatePriceText(entry);
    EXPECT_EQ(entry.PriceText, "1.99USD");
    // An entry fetched after connecting carries its price straight away, in the currency of its
    // own product.
    EXPECT_EQ(ShopService::I().GetShopData(3)->PriceText, "4.99EUR");
    sub.Dispose();
}

TEST_F(ShopRulesTest, AConsumablePackGrantsItsLinesEachTimeAndAsksForTheConfirmation) {
    StartPurchases();
    std::vector<bool> confirms;
    auto sub = Engine::Rx::MessageBroker::Default().Receive<PurchaseShopApplyMessage>().Subscribe(
        [&](const PurchaseShopApplyMessage& m) {
            confirms.push_back(m.IsShowConfirm);
            // The pack carries two rewards and asks for the confirmation; plain coins carry one
            // and do not.
            EXPECT_EQ(m.Rewards.size(), m.IsShowConfirm ? 2u : 1u);
        });
    // Two packs and one coin product: 50 + 50 + 100 = 200 coins and 2 + 2 = 4 boosters, so the
    // second pack has to grant its full contents again.
    for (int iap : {3, 3, 1}) {
        Buy(iap);
        Settle(0.5);
    }
    EXPECT_EQ(confirms, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(PurchaseCount(3), 2);
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(BoosterService::I().GetCount(static_cast<BoosterType>(1)), 4);
    EXPECT_EQ(ShopService::I().GetShopData(3)->Name, "Starter");
    sub.Dispose();
}

TEST_F(ShopRulesTest, AProductWithoutAShopRowIsNeverCountedAsBought) {
    auto orphan = IapProductService::I().GetIapProduct(5);
    // Calls the grant directly, without the store. Besides the result, the purchase table must
    // stay empty, as a row written before the refusal would count the product as bought.
    EXPECT_EQ(PurchaserShopService::I().ApplyPurchase(*orphan), GrantResult::NoShopRow);
    EXPECT_EQ(PurchaseCount(5), 0);
    EXPECT_TRUE(Shared::Database::DBModel::I().Player.PlayerPurchaserShop.Values().empty());
}

// ---- Coins for a video and free coins ----

TEST_F(ShopRulesTest, VideoCoinsStopAtTheDailyCapAndComeBackAfterTheDateLine) {
    AdShopService::I().Init();
    const auto& row = *ShopService::I().GetShopData(5)->Dto;
    std::vector<std::string> got;
    auto watch = [&] {
        AdShopService::I().ReciveCoinReward(
            row, [&](int left) { got.push_back(std::to_string(left)); }, [&] { got.push_back("fail"); });
    };
    // The cap is three and each video gives 20 coins, so the fourth call takes the failure
    // callback and the total stays at 60.
    for (int i = 0; i < 4; ++i)
        watch();
    EXPECT_EQ(got, (std::vector<std::string>{"2", "1", "0", "fail"}));
    EXPECT_EQ(Coins(), 60);

    const auto reset = Shared::Database::DBModel::I().Player.PlayerAdShop.Value()->LastResetTime;
    // Measured from the stored reset time, because that is the moment the count runs from.
    // Stopping one second short and then adding it pins the exact boundary.
    Clock.Advance(KelTimeUtil::GetRemainOverDateLineTime(reset) - 1);
    EXPECT_EQ(AdShopService::I().UpdateCoinRewardCount(), 0) << "one second before the date line";
    Clock.Advance(1);
    // This call both applies a due reset and returns what is left, so merely asking is enough to
    // bring the count back to 3.
    EXPECT_EQ(AdShopService::I().UpdateCoinRewardCount(), 3);
    got.clear();
    watch();
    EXPECT_EQ(got, std::vector<std::string>{"2"});
    // The count was 2 before the restart. Coming back as 3 would let a player get past the cap by
    // restarting the game.
    RestartGame(false);
    AdShopService::I().Init();
    EXPECT_EQ(AdShopService::I().UpdateCoinRewardCount(), 2) << "the count is stored";
}

TEST_F(ShopRulesTest, WithoutACapEveryVideoRewardFails) {
    AdShopService::I().Init();
    // The cap is the first parameter row, found by position, so reordering that table breaks this
    // test. The second Init is needed for the service to pick up the changed value.
    Shared::Database::DBModel::I().Game.Parameter.Values().front()->Number = 0;
    AdShopService::I().Init();
    bool failed = false;
    AdShopService::I().ReciveCoinReward(
        *ShopService::I().GetShopData(5)->Dto, [](int) {}, [&] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_EQ(AdShopService::I().UpdateCoinRewardCount(), 0);
    EXPECT_EQ(Coins(), 0);
}

// The clock moves from one minute before the date line to one minute after it, where a daily reset
// would already allow another taking, and then on to the two sides of the full interval.
TEST_F(ShopRulesTest, FreeCoinsComeBackAnIntervalAfterEachTakingNotAtTheDateLine) {
    FreeShopService::I().Init();
    ASSERT_EQ(FreeShopService::I().Interval(), 3600);
    const auto& row = *ShopService::I().GetShopData(6)->Dto;
    std::vector<std::string> got;
    auto take = [&] {
        FreeShopService::I().ReciveDailyCoinReward(
            row, [&] { got.push_back("ok"); }, [&] { got.push_back("fail"); });
    };
    // Zero means the coins can be taken now, which is also the state of a player who has never
    // taken them.
    EXPECT_EQ(FreeShopService::I().GetDailyCoinRewardResetRamainTime(), 0);
    // Taken a minute before the date line: the next day does not make it come back sooner.
    Clock.Advance(KelTimeUtil::GetRemainOverDateLineTime(KelTimeUtil::GetNow()) - 60);
    take();
    Clock.Advance(120);
    take();
    // 120 of the 3600 seconds have passed, leaving 3480. The refused attempt just before did not
    // start the interval again.
    EXPECT_EQ(FreeShopService::I().GetDailyCoinRewardResetRamainTime(), 3600 - 120);
    Clock.Advance(3600 - 120 - 1);
    take();
    // Exactly 3600 seconds after the first taking, so the boundary itself already counts as ready.
    // The two successful takings give 30 coins each.
    Clock.Advance(1);
    take();
    EXPECT_EQ(got, (std::vector<std::string>{"ok", "fail", "fail", "ok"}));
    EXPECT_EQ(Coins(), 60);
}

TEST_F(ShopRulesTest, WithoutTheIntervalParameterFreeCoinsComeBackADayLater) {
    // The interval is the last parameter row, again found by position. It is cleared before Init,
    // which then falls back to 86400 seconds, one day.
    Shared::Database::DBModel::I().Game.Parameter.Values().back()->Number = 0;
    FreeShopService::I().Init();
    EXPECT_EQ(FreeShopService::I().Interval(), 86400);
}

} // namespace
