// Every outcome of the store against one purchase of 100 coins: the code the buyer hears, the purchase
// records, the coins granted (one grant per paid transaction, none without one) and what stays with the
// store unconfirmed.
#include <functional>

#include <gtest/gtest.h>

#include "tests/shop_purchase/PurchaseFixture.h"

using Sdk::PurchaseFailureReason;
using Sdk::PurchaseScript;

namespace {

// One row of the table. The test runs Script, connects, buys IapId, runs Act, then compares the
// remaining fields with the fixture. Rows are filled by position, so adding or moving a field
// silently changes what the existing numbers mean: in the row PaidWithoutAShopRow, "0, 1, 5" is no
// coins, one unfinished transaction and product 5.
struct OutcomeCase {
    std::string Name;
    // Runs before the store connects, so it can also change the connection result and the
    // catalogue. An empty function is skipped.
    std::function<void()> Script;                        // before the purchase
    std::function<void(ShopTest::PurchaseFixture&)> Act; // after it was asked
    std::string Outcome;                                 // "" = no answer yet
    // Compared whole and in order. A record reads code, product and transaction id, with "-" where
    // no transaction exists, then a reason if there is one: "1001:coins:-:Unknown".
    std::vector<std::string> Receipts;
    // Checked twice, against the coins in memory and against the stored ones, so a grant that was
    // never saved fails the row.
    int Coins = 0;
    size_t Unfinished = 0;
    int IapId = 1;
    bool OfflineAtBuy = false;
    bool PastTheShop = false; // bought through the purchase service itself, as the debug menu does
    std::vector<std::string> Deferrals = {}; // the deferred-payment signals, "<state> <store id>"
};

// Deferrals comes after several defaulted fields, so setting it here spares the deferred rows from
// spelling out all of those defaults.
OutcomeCase WithDeferrals(OutcomeCase c, std::vector<std::string> deferrals) {
    c.Deferrals = std::move(deferrals);
    return c;
}

std::string Describe(const DeferredPayment& p) {
    switch (p.Status) {
    case DeferredPayment::State::Waiting:
        return "Waiting " + p.StoreId;
    case DeferredPayment::State::Delivered:
        return "Delivered " + p.StoreId;
    case DeferredPayment::State::Failed:
        return "Failed " + p.StoreId;
    }
    // Reached by a state the switch does not list; a newly added one then shows up as "?" in the
    // comparison of the signals.
    return "?";
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OutcomeCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
    *os << c.Name;
}

// Store() is called on the class without an object, which is how a row's Script reaches the store
// although it is given no fixture.
class PurchaseOutcomeTest : public ShopTest::PurchaseFixture,
                            public ::testing::WithParamInterface<OutcomeCase> {
public:
    using PurchaseFixture::Store;
};

// Builds a row whose store answer is one scripted result. The script is captured by copy because
// it is pushed inside the test body, long after this function has returned.
OutcomeCase Push(std::string name, PurchaseScript script, std::string outcome,
                 std::vector<std::string> receipts, int coins = 0) {
    // The list ends at the coins, so the other fields keep their defaults: nothing unfinished,
    // product 1, online, through the shop.
    return {std::move(name),
            [script] { PurchaseOutcomeTest::Store().Purchases().Push(script); },
            {},
            std::move(outcome),
            std::move(receipts),
            coins};
}

// The reason's text serves both as part of the test name and as the end of the record:
// PaymentDeclined gives the test FailedPaymentDeclined and the record
// "1001:coins:-:PaymentDeclined".
OutcomeCase Failed(PurchaseFailureReason reason) {
    return Push(std::string("Failed") + Sdk::ToString(reason), PurchaseScript::Failed(reason), "fail 0",
                {std::string("1001:coins:-:") + Sdk::ToString(reason)});
}

// Evaluated while the tests are being registered, before any fixture exists. Anything that touches
// the store must therefore sit inside a function of the row and not run here.
std::vector<OutcomeCase> Cases() {
    std::vector<OutcomeCase> cases = {
        Push("Success", PurchaseScript::Success(), "success", {"102:coins:SIM.1"}, 100),
        WithDeferrals({"DeferredThenCompleted",
                       [] { PurchaseOutcomeTest::Store().Purchases().Push(PurchaseScript::Deferred()); },
                       [](ShopTest::PurchaseFixture& f) {
                           EXPECT_FALSE(f.Outcome) << "a deferred purchase reports nothing before it is paid";
                           // The same record is rewritten when the payment ends: 104 here becomes
                           // the single 102 expected below, still with SIM.1.
                           EXPECT_EQ(f.Receipts(), std::vector<std::string>{"104:coins:SIM.1"});
                           EXPECT_TRUE(f.Purchases().IsWaitingIapProduct(
                               IapProductService::I().GetIapProduct(1).get()));
                           // A failed ASSERT leaves just this lambda; the test body still settles
                           // and runs its own checks.
                           ASSERT_TRUE(f.Store().CompleteDeferred("SIM.1"));
                       },
                       "success",
                       {"102:coins:SIM.1"},
                       100},
                      {"Waiting coins", "Delivered coins"}),
        WithDeferrals({"DeferredThenDeclined",
                       [] { PurchaseOutcomeTest::Store().Purchases().Push(PurchaseScript::Deferred()); },
                       [](ShopTest::PurchaseFixture& f) {
                           EXPECT_FALSE(f.Outcome);
                           // The transaction already exists when it is declined, so the final
                           // record keeps SIM.1 where an immediate failure has "-".
                           ASSERT_TRUE(f.Store().DeclineDeferred("SIM.1"));
                       },
                       "fail 0",
                       {"1001:coins:SIM.1:PaymentDeclined"},
                       0},
                      {"Waiting coins", "Failed coins"}),
        Push("Cancelled", PurchaseScript::Cancelled(), "fail 0", {"1000:coins:-"}),
        // The payment went through: the restore after the cancel delivers it within the wait.
        Push("CancelledButPaid", PurchaseScript::CancelledButPaid(), "success", {"102:coins:SIM.1"}, 100),
        Push("CancelledToldWithADescription",
             PurchaseScript::FailedWithDescription(PurchaseFailureReason::UserCancelled, "closed"), "fail 0",
             {"1000:coins:-"}),
        Push("FailedWithADescription",
             PurchaseScript::FailedWithDescription(PurchaseFailureReason::PaymentDeclined, "card"), "fail 0",
             {"1001:coins:-:PaymentDeclined"}),
        Push("Throws", PurchaseScript::Throws(), "fail 0", {"1001:coins:-:Unknown"}),
        {"NoNetworkAtConfirm",
         [] { PurchaseOutcomeTest::Store().Controls().PurchaseDelay = 0.5; },
         [](ShopTest::PurchaseFixture& f) {
             // Offline between the delivery and its confirmation: granted, reported, left with the store.
             ASSERT_TRUE(f.Frames().RunUntil([&] { return f.Unfinished() == 1; }, 1.0));
             // The connection stays off while the test settles, which is why the row ends with 100
             // coins and still one unfinished transaction.
             f.SetOnline(false);
         },
         "success",
         {"102:coins:SIM.1"},
         100,
         1},
        {"NoNetworkAtPurchase", {}, {}, "fail 204", {}, 0, 0, 1, true},
        {"ConnectionFailing",
         [] { PurchaseOutcomeTest::Store().Controls().Connect = Sdk::ConnectOutcome::Fail; },
         {},
         "fail 203",
         {}},
        {"ProductNotSoldByTheStore",
         [] {
             // No result is scripted here: the refusal comes from the catalogue entry itself,
             // which names the product but marks it unavailable.
             Sdk::CatalogueEntry off;
             off.StoreId = "coins";
             off.Available = false;
             PurchaseOutcomeTest::Store().SetCatalogue({off});
         },
         {},
         "fail 0",
         {"1001:coins:-:ProductUnavailable"}},
        // Paid, but no shop row says what it grants: not confirmed, so the store keeps it.
        {"PaidWithoutAShopRow", {}, {}, "fail 1102", {"1102:orphan:SIM.1:no shop row"}, 0, 1, 5},
        // Paid for a product type the grant does not know: left with the store too.
        {"PaidForASubscription",
         {},
         {},
         "fail 1102",
         {"1102:sub:SIM.1:unknown product type"},
         0,
         1,
         6,
         false,
         true},
        // A subscription is refused by the shop before the store.
        {"ASubscription", {}, {}, "fail 0", {}, 0, 0, 6},
    };
    // UserCancelled is left out because it does not follow this pattern: it is recorded as 1000
    // without a reason, as the cancelled rows above expect.
    for (auto reason :
         {PurchaseFailureReason::PurchasingUnavailable, PurchaseFailureReason::ExistingPurchasePending,
          PurchaseFailureReason::ProductUnavailable, PurchaseFailureReason::SignatureInvalid,
          PurchaseFailureReason::PaymentDeclined, PurchaseFailureReason::DuplicateTransaction,
          PurchaseFailureReason::Unknown})
        cases.push_back(Failed(reason));
    return cases;
}

TEST_P(PurchaseOutcomeTest, CodeRecordsGrantsAndWhatStaysWithTheStore) {
    const auto& c = GetParam();
    // The row is recognised by its name, so renaming it also changes the argument given to
    // StartPurchases.
    const bool connects = c.Name != "ConnectionFailing";
    if (c.Script)
        c.Script();
    StartPurchases(connects);
    std::vector<std::string> deferrals;
    // Subscribed before the purchase, or the Waiting signal could be missed. The handler writes to
    // a local vector by reference, hence the Dispose at the end of the test.
    auto signals = Purchases().OnDeferredPayment().Subscribe(
        [&](const DeferredPayment& p) { deferrals.push_back(Describe(p)); });
    // Switched off after connecting, so that the purchase itself meets the missing network and
    // answers 204; a failed connection answers 203.
    if (c.OfflineAtBuy)
        SetOnline(false);
    // The shop refuses a subscription before the store is asked, so the grant's unknown-type
    // branch can be reached only by calling the service directly. The callbacks fill Outcome and
    // Outcomes by hand because the checks below read both.
    if (c.PastTheShop)
        Purchases().Purchase(
            IapProductService::I().GetIapProduct(c.IapId),
            [this] {
                Outcome = "success";
                Outcomes.push_back("success");
            },
            [this](int code) {
                Outcome = "fail " + std::to_string(code);
                Outcomes.push_back(*Outcome);
            });
    else
        Buy(c.IapId);
    // Gives the request time to reach the store, so that Act finds a deferred purchase already
    // recorded and waiting.
    H().RunFrames(3);
    if (c.Act)
        c.Act(*this);
    Settle();
    EXPECT_EQ(Outcome.value_or(""), c.Outcome);
    EXPECT_EQ(Outcomes.size(), c.Outcome.empty() ? 0u : 1u) << "the buyer hears once";
    EXPECT_EQ(Receipts(), c.Receipts);
    EXPECT_EQ(Coins(), c.Coins);
    EXPECT_EQ(StoredCoins(), c.Coins);
    EXPECT_EQ(Unfinished(), c.Unfinished);
    EXPECT_FALSE(Purchases().IsPurchaseProcessing());
    // Compared as a whole list, so a row without Deferrals also proves that no signal was sent.
    EXPECT_EQ(deferrals, c.Deferrals) << "only a deferred payment signals, once deferred and once ended";
    signals.Dispose();
}

// The row names become test names, so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Store, PurchaseOutcomeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.Name; });

class PurchaseGuardTest : public ShopTest::PurchaseFixture {};

// The first call has no product and must answer 202; the second has a product but a null step in
// second place and must answer 205. The store's log shows that neither call got as far as a
// request.
TEST_F(PurchaseGuardTest, CallsWithoutAProductOrARecordStepFailBeforeTheStore) {
    StartPurchases();
    std::vector<int> codes;
    Purchases().Purchase(
        nullptr, [] {}, [&](int c) { codes.push_back(c); });
    Purchases().Purchase(
        IapProductService::I().GetIapProduct(1), nullptr, [] {}, [&](int c) { codes.push_back(c); });
    Settle(0.5);
    EXPECT_EQ(codes, (std::vector<int>{202, 205}));
    EXPECT_EQ(Store().Log().Count("InitiatePurchase"), 0);
}

TEST_F(PurchaseGuardTest, ASecondBuyWhileOneIsWithTheStoreLeavesTheFirstInProgress) {
    StartPurchases();
    // One second is far longer than the few frames run below, so the first purchase is still
    // unanswered when the second is asked for.
    Store().Controls().PurchaseDelay = 1.0;
    Buy(1);
    H().RunFrames(3);
    ASSERT_TRUE(Purchases().IsPurchaseProcessing());
    std::vector<int> codes;
    Purchases().Purchase(
        IapProductService::I().GetIapProduct(2), [] {}, [&](int c) { codes.push_back(c); });
    H().RunFrames(3);
    EXPECT_EQ(codes.size(), 1u) << "the second buy is refused";
    EXPECT_TRUE(Purchases().IsPurchaseProcessing()) << "the first is still with the store";
    // Lets the first purchase finish, showing that the refusal neither took over its callbacks nor
    // left the service marked as busy.
    Settle();
    EXPECT_EQ(Outcome.value_or(""), "success");
    EXPECT_FALSE(Purchases().IsPurchaseProcessing());
}

} // namespace
