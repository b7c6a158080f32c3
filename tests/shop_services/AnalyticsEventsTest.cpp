// Design events with their once-per-install copies, the name formats and the counters, over a real player
// database that outlives a restart.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "data/model/DBModel.h"
#include "sdk/cloud/SimulatedCloudServices.h"
#include "shop_services/analytics/AnalyticsEventNameUtil.h"
#include "shop_services/analytics/AnalyticsService.h"
#include "shop_services/analytics/FirebaseService.h"
#include "tests/shop_services/ShopFixture.h"

using Shared::Database::DBModel;
using Strings = std::vector<std::string>;
using Names = AnalyticsEventNameUtil;

namespace {

class AnalyticsEvents : public ShopTest::ShopFixture {
protected:
    AnalyticsEvents() : ShopFixture("{}") {}
    // Counts rows, not sends: a name sent many times holds one row.
    static std::size_t StoredNames() { return DBModel::I().Player.PlayerAnalyticsSentEvent.Values().size(); }
    static AnalyticsService& Service() { return AnalyticsService::I(); }
};

TEST(AnalyticsEventNames, FormatsAsTheDashboardExpects) {
    // Some families pad to four digits and others do not: 7 becomes 0007, while 12345 is longer
    // than the pad and stays whole. For DailyMissionClearDay and DailyMissionReceiveReward the
    // names end at 30, so 31 gives an empty name.
    const std::pair<std::string, std::string> cases[] = {
        {Names::HeartRecoveryTotal(), "Heart_RecoveryTotal"},
        {Names::HeartRecovery(7), "Heart_Recovery:0007"},
        {Names::HeartRecovery(12345), "Heart_Recovery:12345"},
        {Names::LoginBonusReceiveCount(3), "LoginBonus:ReceiveCount:0003"},
        {Names::DailyMissionClear(42), "DailyMissionClear:0042"},
        {Names::DailyMissionClearDay(30), "DailyMissionClearDay:0030"},
        {Names::DailyMissionClearDay(31), ""},
        {Names::DailyMissionReceiveReward(1), "DailyMissionReceiveReward:0001"},
        {Names::DailyMissionReceiveReward(31), ""},
        {Names::InGame::Start(5), "InGame_Start:5"},
        {Names::InGame::Clear(12), "InGame_Clear:12"},
        {Names::InGame::Fail(3), "InGame_Fail:3"},
        {Names::InGame::Quit(3), "InGame_Quit:3"},
        {Names::InGame::Reset(3), "InGame_Reset:3"},
        {Names::InGame::Revive(3), "InGame_Revive:3"},
        {Names::InGame::ReviveByCoin(3), "InGame_ReviveByCoin:3"},
        {Names::InGame::PlayTime(8, 95), "InGame_PlayTime:8:95"},
        {Names::InGame::UseBooster(BoosterType::Hammer, 4), "InGame_Booster_Use_Hammer:4"},
        {Names::Coin::UseBooster(BoosterType::Bomb, 4), "Coin_UseBoosterBomb:4"},
        {Names::WinStreak::Best(6), "WinStreak_Best:6"},
        {Names::WinStreak::Reset(6), "WinStreak_Reset:6"},
        {Names::WinStreak::ResetStage(42), "WinStreak_ResetStage:42"},
        {Names::WinStreak::ConfirmResetStage(42), "WinStreak_ConfirmResetStage:42"},
        // Padding keeps the sign in front; a booster value that names none shows its number.
        {Names::D4(-7), "-0007"},
        {Names::InGame::UseBooster(static_cast<BoosterType>(9), 1), "InGame_Booster_Use_9:1"},
    };
    for (const auto& [made, expected] : cases)
        EXPECT_EQ(made, expected);
}

TEST_F(AnalyticsEvents, TheUniqueCopyLeavesOncePerInstallAlsoAcrossARestart) {
    Service().SendEvent(Names::InGame::Start(5));
    Service().SendEvent(Names::InGame::Start(5));
    // The first call sends the plain name and then its copy, the second the plain name alone; the
    // comparison includes the order.
    EXPECT_EQ(TakeEvents(), (Strings{"InGame_Start:5", "Unique_InGame_Start:5", "InGame_Start:5"}));

    // The singletons are new after this, so stage 5 can only go without a copy if its name was
    // read back from the data folder. Stage 6 shows that a new name still gets one.
    Reopen();
    Service().SendEvent(Names::InGame::Start(5));
    Service().SendEvent(Names::InGame::Start(6));
    EXPECT_EQ(TakeEvents(), (Strings{"InGame_Start:5", "InGame_Start:6", "Unique_InGame_Start:6"}));
    // Four sends of two different names leave two rows.
    EXPECT_EQ(StoredNames(), 2u);
}

TEST_F(AnalyticsEvents, AListDropsRepeatsAndNamesSentBeforeAndStoresTheRestTogether) {
    Service().SendUniqueEventIfNotYet("B");
    // Takes the copy of "B" out of the way, so the next check sees only what the list sends.
    TakeEvents();
    // Of the five entries, the second "A" repeats the first, "B" was stored by the call above and
    // the empty one is no name, which leaves "A" and "C".
    Service().SendUniqueEventIfNotYet(Strings{"A", "A", "B", "", "C"});
    EXPECT_EQ(TakeEvents(), (Strings{"Unique_A", "Unique_C"}));
    Reopen();
    // The lookup takes the bare name; the "Unique_" prefix belongs to the event that is sent.
    EXPECT_TRUE(AnalyticsSentEventService::I().HasSent("A"));
    EXPECT_TRUE(AnalyticsSentEventService::I().HasSent("C"));
    EXPECT_EQ(StoredNames(), 3u);
}

TEST_F(AnalyticsEvents, KindsNameTheirEventsAndOnlyPurchasesGoWithoutACopy) {
    Service().SendRewardVideoAdEvent(RewardVideoAdType::InGameRevive);
    Service().SendShowAds(AdsType::Interstitial);
    Service().SendResultStage(12, ResultType::Clear);
    Service().SendShowMaxDebugMenuEvent();
    // The same type twice shows both halves of the rule: no copy on the first send, and the second
    // one is not dropped.
    Service().SendPurchaseTypeEvent(3);
    Service().SendPurchaseTypeEvent(3);
    EXPECT_EQ(TakeEvents(),
              (Strings{"Reward:InGameRevive", "Unique_Reward:InGameRevive", "Ads:Interstitial",
                       "Unique_Ads:Interstitial", "Clear:0012", "Unique_Clear:0012", "ShowMaxDebugMenu",
                       "Unique_ShowMaxDebugMenu", "Purchase:3", "Purchase:3"}));
    FirebaseService::I().SendAdEvent(AdsType::Reward);
    EXPECT_EQ(Sdk::Services::Simulated<Sdk::SimulatedCloudServices>().Events(), Strings{"Ads_Reward"});
}

TEST_F(AnalyticsEvents, CountersAreStoredBeforeTheirEventAndStopAtTheLargestCount) {
    // Each call raises the count first and puts the new value in the name, so the first event says
    // 1. Every count makes a new name, which is why each of the three has a copy as well.
    for (int i = 0; i < 3; ++i)
        Service().SendPlayCountEvent();
    Service().SendStartUpCountEvent();
    EXPECT_EQ(TakeEvents(),
              (Strings{"InGame_PlayCount_1", "Unique_InGame_PlayCount_1", "InGame_PlayCount_2",
                       "Unique_InGame_PlayCount_2", "InGame_PlayCount_3", "Unique_InGame_PlayCount_3",
                       "OutGame_StartUpCount_1", "Unique_OutGame_StartUpCount_1"}));

    // A stored count at the top (a damaged or edited file) stays there instead of wrapping.
    auto& table = DBModel::I().Player.PlayerAnalytics;
    table.Value()->AppStartCount = INT_MAX;
    table.Value()->InGamePlayCount = INT_MAX;
    // The row was changed behind the service's back; it has to be saved before Reopen, which reads
    // it again from the data folder.
    table.SaveAll();
    Reopen();
    // Makes sure the top value survived the restart before the counters work on it.
    EXPECT_EQ(DBModel::I().Player.PlayerAnalytics.Value()->InGamePlayCount, INT_MAX);
    // One more than INT_MAX overflows a signed int, which is undefined behaviour in C++, so both
    // counters have to stop here.
    Service().IncreaseAppStartCount();
    Service().SendPlayCountEvent();
    EXPECT_EQ(Service().AppStartCount(), INT_MAX);
    EXPECT_EQ(TakeEvents().front(), "InGame_PlayCount_" + std::to_string(INT_MAX));
}

// A value that does not read as a whole number no longer stops the event: it goes out without it.
TEST_F(AnalyticsEvents, AnEventValueThatIsNotAWholeNumberIsLeftOff) {
    // An empty optional means the event arrives without a value. Spaces around the number and a
    // leading sign are accepted; a fraction or trailing letters are not. The last two rows stand
    // on either side of the int limit: 2147483647 is kept, one more is left off.
    const std::pair<const char*, std::optional<double>> cases[] = {
        {"12", 12.0},
        {" -3 ", -3.0},
        {"+4", 4.0},
        {"", std::nullopt},
        {"x12", std::nullopt},
        {"1.5", std::nullopt},
        {"12abc", std::nullopt},
        {"2147483647", 2147483647.0},
        {"2147483648", std::nullopt},
    };
    Service().SendUniqueEventIfNotYet("Level"); // so each call below sends only its design event
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        Service().SendEvent("Level", "count", text);
        // Calling back() on an empty list is undefined, so the test stops here if nothing was
        // sent.
        ASSERT_FALSE(Analytics().Events().empty());
        EXPECT_EQ(Analytics().Events().back(), (Sdk::DesignEventRecord{"Level", value}));
    }
    // Nine cases with one event each, and the unique copy sent before the loop, make ten.
    EXPECT_EQ(Analytics().Log().Count("DesignEvent"), 10);
}

TEST_F(AnalyticsEvents, AnEmptyNameSendsAndStoresNothing) {
    // Day 31 gives an empty name, so an out-of-range day ends here without an event or a row. The
    // next call checks the same for the form that carries a value.
    Service().SendEvent(Names::DailyMissionClearDay(31));
    Service().SendEvent("", "count", "3");
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(StoredNames(), 0u);
}

TEST_F(AnalyticsEvents, TheControlGroupIsTheLowerCaseCtrlInTheVariant) {
    // "ctrl" may stand anywhere in the variant, but its case counts: "exp_ctrl_2" turns "prd" into
    // "prdCtrl", while "Ctrl" leaves it as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"exp_ctrl_2", "prdCtrl"}, {"Ctrl", "prd"}, {"", "prd"}, {"variant_b", "prd"}};
    for (const auto& [variant, dimension] : cases) {
        // The variant changes within one run, so each call has to read it afresh.
        Analytics().Controls().VariantId = variant;
        Service().SetMasterEnvCustomDimension02("prd");
        EXPECT_EQ(Analytics().CustomDimension02(), dimension) << variant;
    }
}

} // namespace
