// Purchases across a restart in the middle of each flow, across a reinstall, and the deliveries that come
// outside a purchase: nothing paid is lost, nothing is granted twice, nothing unsaved is confirmed.
#include <gtest/gtest.h>

#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "tests/shop_purchase/PurchaseFixture.h"

using Sdk::PurchaseScript;

namespace {

// Three kinds of reset are used here. RestartGame keeps the saved data and the store's
// transactions, ReinstallGame loses the data but not the store account, and FreshStore empties the
// account.
class PurchaseRestartTest : public ShopTest::PurchaseFixture {};

// One interruption point. Before drives the flow up to it, the test restarts the game, After plays
// what happens outside the game meanwhile, and the rest is the state expected once everything has
// settled.
struct RestartCase {
    std::string Name;
    std::function<void(PurchaseRestartTest&)> Before; // up to the restart
    std::function<void(PurchaseRestartTest&)> After;  // after the restart, before settling
    std::vector<std::string> Receipts;
    int Coins = 0;
    size_t Unfinished = 0;
};

TEST_F(PurchaseRestartTest, ARestartInTheMiddleOfEachFlowLosesNothingAndGrantsOnce) {
    const std::vector<RestartCase> cases = {
        {"BeforeTheStoreAnswered",
         [](auto& f) {
             // The store needs 1 second and the game stops after 0.2, so only the opening record,
             // 100, was written. Nothing was paid, and it stays as it is.
             f.Store().Controls().PurchaseDelay = 1.0;
             f.Buy(1);
             f.Settle(0.2);
         },
         {},
         {"100:coins:-"},
         0,
         0},
        {"AfterTheDeliveryBeforeTheGrant",
         [](auto& f) {
             // Stops as soon as the store holds an unconfirmed transaction. After the restart no
             // purchase is waiting for it, so the delivery gets its own record, 103, beside the
             // abandoned 100.
             f.Buy(1);
             ASSERT_TRUE(f.Frames().RunUntil([&] { return f.Unfinished() == 1; }, 1.0));
         },
         {},
         {"100:coins:-", "103:coins:SIM.1"},
         100,
         0},
        {"AfterTheGrantBeforeTheConfirmation",
         [](auto& f) {
             f.Store().Controls().PurchaseDelay = 0.5;
             f.Buy(1);
             ASSERT_TRUE(f.Frames().RunUntil([&] { return f.Unfinished() == 1; }, 1.0));
             // Offline, the grant is made and saved but cannot be confirmed. The store delivers
             // the transaction again after the restart, and the saved 102 record must keep it from
             // granting another 100 coins.
             f.SetOnline(false);
             f.Settle(0.5);
             f.SetOnline(true);
         },
         {},
         {"102:coins:SIM.1"},
         100,
         0},
        {"WhileDeferredThenPaid",
         [](auto& f) {
             // The payment completes after the restart, when the buyer's callbacks are gone, so
             // the transaction ends as 103 and not as 102.
             f.Store().Purchases().Push(PurchaseScript::Deferred());
             f.Buy(1);
             f.Settle(0.5);
         },
         [](auto& f) { ASSERT_TRUE(f.Store().CompleteDeferred("SIM.1")); },
         {"103:coins:SIM.1"},
         100,
         0},
        {"WhileACancelledPaymentIsAwaited",
         [](auto& f) {
             // The restore that would find the payment takes 1 second and the game stops after
             // 0.5. The cancel is already recorded as 1000, and the payment arrives later on a
             // record of its own.
             f.Store().Controls().RestoreDelay = 1.0;
             f.Store().Purchases().Push(PurchaseScript::CancelledButPaid());
             f.Buy(1);
             f.Settle(0.5);
         },
         {},
         {"1000:coins:-", "103:coins:SIM.1"},
         100,
         0},
        {"AfterAPaymentThatCannotBeGranted",
         [](auto& f) {
             // The transaction is offered again after each restart and refused each time; the
             // expected list shows that the repeated refusals add no second record.
             f.Buy(5);
             f.Settle(0.5);
         },
         {},
         {"1102:orphan:SIM.1:no shop row"},
         0,
         1},
    };
    // All cases share one fixture, so each must start from a full reset, and the trace names the
    // case in a failure message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh player for each case: an empty store account and an emptied data folder.
        FreshStore();
        ReinstallGame();
        ASSERT_EQ(Coins(), 0);
        c.Before(*this);
        RestartGame();
        // The delays served to open the gap before the restart. At zero, whatever is outstanding
        // arrives while the test settles.
        Store().Controls().PurchaseDelay = Store().Controls().RestoreDelay = 0.0;
        if (c.After)
            c.After(*this);
        Settle();
        EXPECT_EQ(Receipts(), c.Receipts);
        EXPECT_EQ(Coins(), c.Coins);
        EXPECT_EQ(Unfinished(), c.Unfinished);
        // And once more: what is settled stays settled.
        RestartGame();
        Settle();
        EXPECT_EQ(Coins(), c.Coins);
        EXPECT_EQ(StoredCoins(), c.Coins);
        // A second delivery of a settled transaction must not add a record either, even where the
        // coins would not show it.
        EXPECT_EQ(Receipts().size(), c.Receipts.size());
    }
}

TEST_F(PurchaseRestartTest, AReinstallRestoresOwnedNonConsumablesOnceAndNoConsumable) {
    StartPurchases();
    // The order fixes the transaction ids expected further down: SIM.1 for ad removal, SIM.2 for
    // the coins, SIM.3 for the pack. The coins add up to 100 + 500 = 600.
    for (int iap : {2, 1, 4}) { // ad removal, 100 coins, the VIP pack (500 coins and ad removal)
        Buy(iap);
        Settle(0.5);
        ASSERT_EQ(Outcome, "success");
    }
    ASSERT_EQ(Coins(), 600);
    ASSERT_EQ(Unfinished(), 0u);

    ReinstallGame();
    Settle();
    EXPECT_TRUE(PlayerPurchaseProductService::I().NoAds());
    EXPECT_EQ(Coins(), 500) << "the pack again, the spent coins not";
    // The counts were lost with the data and are rebuilt by the restored deliveries, so 1 means
    // counted once, not left over.
    EXPECT_EQ(PurchaseCount(2), 1);
    EXPECT_EQ(PurchaseCount(4), 1);
    EXPECT_EQ(Receipts(), (std::vector<std::string>{"103:noads:SIM.1", "103:vip:SIM.3"}));

    // The store hands the owned products over again at every start: nothing more is granted.
    Store().Controls().RedeliverOwnedAtConnect = true;
    // The flag acts when the store connects, so it has to be set before this restart.
    RestartGame();
    Settle();
    EXPECT_EQ(Coins(), 500);
    EXPECT_EQ(PurchaseCount(4), 1);
    EXPECT_EQ(Receipts().size(), 2u);
}

TEST_F(PurchaseRestartTest, AConsumableUnconfirmedAtAReinstallIsGrantedOnceAfterIt) {
    StartPurchases();
    Store().Controls().PurchaseDelay = 0.5;
    Buy(1);
    ASSERT_TRUE(H().RunUntil([&] { return Unfinished() == 1; }, 1.0));
    // Cut off between delivery and confirmation: the 100 coins are granted, yet the store still
    // counts the transaction as unfinished.
    SetOnline(false);
    Settle(0.5);
    SetOnline(true);
    ASSERT_EQ(Coins(), 100);

    ReinstallGame(); // the grant went with the data; the store still holds the transaction
    Settle();
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(Receipts(), std::vector<std::string>{"103:coins:SIM.1"});
    EXPECT_EQ(Unfinished(), 0u);
}

TEST_F(PurchaseRestartTest, ADeliveryOfAnotherProductDuringAPurchaseIsGrantedOnItsOwnRow) {
    StartPurchases();
    Buy(3); // the pack: paid, the game stops before its grant
    ASSERT_TRUE(H().RunUntil([&] { return Unfinished() == 1; }, 1.0));
    // Drops anything the first purchase reported, so the check below sees just the answer to the
    // second one.
    Outcomes.clear();
    RestartGame();
    Store().Controls().PurchaseDelay = 0.5;
    Buy(1); // the old pack transaction is delivered while this purchase waits
    Settle();
    EXPECT_EQ(Outcomes, std::vector<std::string>{"success"});
    // 50 coins from the old pack and 100 from the new purchase. The two boosters checked next come
    // from the pack as well.
    EXPECT_EQ(Coins(), 150);
    EXPECT_EQ(BoosterService::I().GetCount(static_cast<BoosterType>(1)), 2);
    // The waiting purchase must match its own product, SIM.2, and not take the first delivery that
    // comes in. The old pack's opening record stays at 100 and its delivery is written separately.
    EXPECT_EQ(Receipts(), (std::vector<std::string>{"100:pack:-", "102:coins:SIM.2", "103:pack:SIM.1"}));
    EXPECT_EQ(Unfinished(), 0u);
}

TEST_F(PurchaseRestartTest, AFailedSaveIsNeverConfirmedAndTheTransactionIsGrantedOnceLater) {
    StartPurchases();
    Store().Controls().PurchaseDelay = 0.5;
    Buy(1);
    // Shorter than the store's delay, so the request is already out but the delivery will meet the
    // locked file.
    Settle(0.2);
    {
        // Another writer holds the file: every write of the game fails meanwhile.
        DataTest::RawDb other(DbPath(), DataTest::PackagedDbKey());
        // An exclusive SQLite transaction keeps every other connection from writing until the
        // rollback; 0 is the success code.
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), 0);
        Settle(1.0);
        EXPECT_EQ(Outcome.value_or(""), "fail 1104");
        EXPECT_EQ(Unfinished(), 1u);
        // Confirming here would lose the purchase, since the store would no longer hold a
        // transaction that the game failed to save.
        EXPECT_EQ(Confirms(), 0);
        other.Exec("ROLLBACK");
    }
    std::string restored;
    // With the file free again, a restore fetches the same transaction and grants it without a new
    // purchase.
    Purchases().RestorePurchases([&] { restored = "ok"; }, [&](int c) { restored = std::to_string(c); });
    Settle();
    EXPECT_EQ(restored, "ok");
    EXPECT_EQ(Coins(), 100);
    EXPECT_EQ(StoredCoins(), 100);
    EXPECT_EQ(Unfinished(), 0u);
    RestartGame();
    Settle();
    EXPECT_EQ(Coins(), 100);
}

TEST_F(PurchaseRestartTest, ASecondConnectionAttemptWaitsForTheSameOutcome) {
    for (auto outcome : {Sdk::ConnectOutcome::Ok, Sdk::ConnectOutcome::Fail}) {
        RestartGame(false);
        Store().Controls().Connect = outcome;
        Store().Controls().ConnectDelay = 0.5;
        // The log carries counts from earlier steps and loop passes, so the test compares the
        // difference and not the total.
        const int before = Store().Log().Count("Initialize");
        std::vector<std::string> heard;
        Purchases().Init([&] { heard.push_back("ok"); }, [&] { heard.push_back("fail"); });
        // Called while the first attempt is still within its 0.5 second delay. It must join that
        // attempt: both callers hear the result, but the store is initialised once.
        Purchases().Init([&] { heard.push_back("ok"); }, [&] { heard.push_back("fail"); });
        Settle(1.0);
        const std::string expected = outcome == Sdk::ConnectOutcome::Ok ? "ok" : "fail";
        EXPECT_EQ(heard, (std::vector<std::string>{expected, expected}));
        EXPECT_EQ(Store().Log().Count("Initialize") - before, 1);
    }
}

TEST_F(PurchaseRestartTest, ARestoreGrantsWhatTheStoreHoldsAndReportsTheLastFailure) {
    StartPurchases();
    std::vector<std::string> heard;
    auto restore = [&] {
        Purchases().RestorePurchases([&] { heard.push_back("ok"); },
                                     [&](int c) { heard.push_back(std::to_string(c)); });
    };
    restore();
    Settle(0.5);
    EXPECT_EQ(heard, std::vector<std::string>{"ok"}) << "nothing pending";

    Buy(5); // paid, cannot be granted: it stays pending
    Settle(0.5);
    heard.clear();
    restore();
    // The overlapping call is refused at once with 1103, so its answer comes before the 1102 with
    // which the first restore ends.
    restore(); // while the first runs
    Settle();
    EXPECT_EQ(heard, (std::vector<std::string>{"1103", "1102"}));
    EXPECT_EQ(Receipts(), std::vector<std::string>{"1102:orphan:SIM.1:no shop row"});
    EXPECT_EQ(Unfinished(), 1u);
}

} // namespace
