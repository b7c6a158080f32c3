// Attribution: stage-clear events by the listed stages and the interval, purchase transactions from the
// store's receipt text (malformed ones included), each transaction once, and the API key kept out of logs.
#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

#include "app/settings/AppSettings.h"
#include "engine/core/Log.h"
#include "sdk/store/IStore.h"
#include "sdk/store/Receipt.h"
#include "sdk/store/SimulatedStore.h"
#include "sdk/store/StoreTypes.h"
#include "shop_services/analytics/AnalyticsService.h"
#include "shop_services/analytics/TenjinService.h"
#include "tests/shop_services/ShopFixture.h"

using Strings = std::vector<std::string>;

namespace {

// Both arguments are pasted in as JSON text. The listed rows follow the table's empty second row
// directly, so a non-empty argument has to begin with a comma, as in ",[1,7]"; an empty one leaves
// the table without stages.
std::string Master(const std::string& interval, const std::string& listedRows) {
    return R"({"parameter": [["id","keyword","number"], [], [1,"interval_tenjin_clear_event",)" + interval +
           R"(]], "tenjin_event": [["id","order_id"], [])" + listedRows + "]}";
}

class AttributionReports : public ShopTest::ShopFixture {
protected:
    AttributionReports() : ShopFixture(Master("10", "")) {}

    // Builds a product as the store would hand it over. The form spoils only the receipt text; the
    // id, the price and the other fields stay good.
    static Sdk::Product Bought(const std::string& transactionId,
                               Sdk::ReceiptForm form = Sdk::ReceiptForm::Valid) {
        Sdk::Product p;
        p.StoreId = "coins_pack_1";
        p.IsoCurrencyCode = "EUR";
        p.LocalizedPrice = Sdk::StoreDecimal::Parse("1.99").value();
        p.HasReceipt = true;
        p.TransactionId = transactionId;
        Sdk::ReceiptFields fields;
        fields.Store = "GooglePlay";
        fields.TransactionId = transactionId;
        // Apart from the id every input is constant, so two products with the same id carry the
        // same purchase record. An empty id gives the order "GPA.none" each time, which lets the
        // record take the place of the missing id.
        fields.PurchaseData =
            Sdk::BuildPurchaseData(transactionId.empty() ? "GPA.none" : "GPA." + transactionId,
                                   "com.kel.ballrope", p.StoreId, 1700000000000, false);
        // Computed from the purchase data, so a test can work it out again from the receipt that
        // was reported.
        fields.Signature = Sdk::SimulatedSignature(fields.PurchaseData);
        p.Receipt = Sdk::BuildReceipt(fields, form);
        return p;
    }
    static Strings ClearEventsFor(std::initializer_list<int> stages) {
        for (int stage : stages)
            AnalyticsService::I().SendTenjinClearEvent(stage);
        return Attribution().Events();
    }
};

TEST_F(AttributionReports, StageClearsOfMultiplesOfTheIntervalAndOfListedStagesAreReportedEveryTime) {
    // 15 is neither a multiple of 10 nor listed. The second 10 is sent again: stage clears have no
    // once-only rule, unlike purchases.
    EXPECT_EQ(ClearEventsFor({10, 15, 20, 30, 10}),
              (Strings{"Stage_Clear_10", "Stage_Clear_20", "Stage_Clear_30", "Stage_Clear_10"}));

    struct Case {
        const char* Interval;
        const char* Listed;
        Strings Expected; // for stages 3, 7, 10, 14
    };
    // With interval 7 and stage 3 listed, 3 goes out by the list, 7 and 14 as multiples, and 10
    // not at all. Interval 0 switches the multiples off, where a remainder by zero would be
    // undefined, and leaves the listed 3 and 14.
    const Case cases[] = {
        {"10", ",[1,7]", {"Stage_Clear_7", "Stage_Clear_10"}},
        {"7", ",[1,3]", {"Stage_Clear_3", "Stage_Clear_7", "Stage_Clear_14"}},
        {"0", ",[1,3],[2,14]", {"Stage_Clear_3", "Stage_Clear_14"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("interval ") + c.Interval);
        // Empties the attribution list of the case before. It also loads the fixture's own master
        // again, so the case's master has to be set after it.
        Reopen();
        SetMaster(Master(c.Interval, c.Listed));
        EXPECT_EQ(ClearEventsFor({3, 7, 10, 14}), c.Expected);
    }
    // Without the parameter only the listed stages send.
    Reopen();
    SetMaster(
        R"({"parameter": [["id","keyword","number"], []], "tenjin_event": [["id","order_id"], [], [1,5]]})");
    EXPECT_EQ(ClearEventsFor({5, 10, 20}), Strings{"Stage_Clear_5"});
}

TEST_F(AttributionReports, APurchaseGoesOutWithThePurchaseRecordAndItsSignature) {
    const auto product = Bought("T-1");
    AnalyticsService::I().SendInAppPurchaseReceipt(product);
    ASSERT_EQ(Attribution().Transactions().size(), 1u);
    const auto& t = Attribution().Transactions()[0];
    EXPECT_EQ(t.ProductId, "coins_pack_1");
    EXPECT_EQ(t.CurrencyCode, "EUR");
    EXPECT_EQ(t.Quantity, 1);
    EXPECT_DOUBLE_EQ(t.UnitPrice, 1.99);
    EXPECT_FALSE(t.TransactionId.has_value());
    // What is reported is the purchase record from inside the receipt, not the whole receipt text.
    EXPECT_NE(t.Receipt.find("\"orderId\":\"GPA.T-1\""), std::string::npos) << t.Receipt;
    // The signature only matches if the record was passed on unchanged, character for character.
    EXPECT_EQ(t.Signature, Sdk::SimulatedSignature(t.Receipt));
}

// The purchase flow reports before it grants: the report cannot throw, so no receipt can hold back a grant.
TEST_F(AttributionReports, AMalformedReceiptSendsNothingAndNeverFails) {
    // Checked by the compiler: noexcept does not evaluate its operand, so declval can stand for
    // the service and the product without either being made.
    static_assert(noexcept(
        std::declval<AnalyticsService&>().SendInAppPurchaseReceipt(std::declval<const Sdk::Product&>())));
    const Sdk::ReceiptForm unreadable[] = {Sdk::ReceiptForm::NotJson, Sdk::ReceiptForm::NoPayload,
                                           Sdk::ReceiptForm::PayloadNotJson, Sdk::ReceiptForm::Empty};
    int n = 0;
    for (auto form : unreadable) {
        SCOPED_TRACE(Sdk::ToString(form));
        // Each form gets an id of its own, bad-0 to bad-3, so it is not the once-per-transaction
        // rule that keeps them silent.
        AnalyticsService::I().SendInAppPurchaseReceipt(Bought("bad-" + std::to_string(n++), form));
    }
    // Records of the wrong shape inside a well-formed text.
    for (const char* receipt : {R"([1,2])", R"({"Payload": 5})", R"({"Payload": "[\"json\"]"})",
                                R"({"Payload": "{\"json\": {\"orderId\": 1}}"})", "\xff\xfe"}) {
        auto p = Bought("odd");
        // Replaces the good text with an array at the root, a number as payload, a payload that
        // holds an array, a "json" field that is an object instead of text, and two bytes that are
        // not valid UTF-8.
        p.Receipt = receipt;
        AnalyticsService::I().SendInAppPurchaseReceipt(p);
    }
    EXPECT_TRUE(Attribution().Transactions().empty());

    // A payload without its signature still reports the purchase, with an empty signature.
    AnalyticsService::I().SendInAppPurchaseReceipt(Bought("T-2", Sdk::ReceiptForm::NoSignature));
    // Nothing was sent before this purchase, so the single transaction is its own.
    ASSERT_EQ(Attribution().Transactions().size(), 1u);
    EXPECT_EQ(Attribution().Transactions()[0].Signature, "");
}

TEST_F(AttributionReports, ATransactionIsReportedOnceThroughRedeliveriesAndRestores) {
    const auto first = Bought("T-1");
    AnalyticsService::I().SendInAppPurchaseReceipt(first);
    AnalyticsService::I().SendInAppPurchaseReceipt(first); // handed over again at the next connection
    AnalyticsService::I().SendInAppPurchaseReceipt(Bought("T-2"));
    // A product without a transaction id is told apart by its purchase record.
    AnalyticsService::I().SendInAppPurchaseReceipt(Bought(""));
    // Carries the same "GPA.none" record as the call before, and is recognised by it.
    AnalyticsService::I().SendInAppPurchaseReceipt(Bought(""));
    // Five calls give three transactions: T-1, T-2 and one for the two products without an id.
    EXPECT_EQ(Attribution().Transactions().size(), 3u);

    Reopen(); // a restore in the next run
    AnalyticsService::I().SendInAppPurchaseReceipt(first);
    AnalyticsService::I().SendInAppPurchaseReceipt(Bought(""));
    EXPECT_TRUE(Attribution().Transactions().empty());
    AnalyticsService::I().SendInAppPurchaseReceipt(Bought("T-3"));
    EXPECT_EQ(Attribution().Transactions().size(), 1u);
    // The record holds no "Unique_" event name.
    EXPECT_EQ(Analytics().Events().size(), 0u);
}

// The purchase flow's order at each delivered transaction: the attribution report, then the grant.
class ReportThenGrant final : public Sdk::IStoreListener {
public:
    // Ties the reference to _life, and so to this listener's own lifetime; the test below replaces
    // its listener while the store lives on.
    Engine::WeakRef<Sdk::IStoreListener> Ref() { return {this, _life.Ref()}; }
    void OnInitialized(Engine::WeakRef<Sdk::IStoreController> c,
                       Engine::WeakRef<Sdk::IStoreExtensions>) override {
        Controller = c;
    }
    void OnInitializeFailed(Sdk::InitializationFailureReason) override {}
    void OnInitializeFailed(Sdk::InitializationFailureReason, const std::string&) override {}
    Sdk::ProcessResult ProcessPurchase(const Sdk::Product& p) override {
        // Anything thrown here would skip the grant on the next line, which is why the report has
        // to be noexcept.
        AnalyticsService::I().SendInAppPurchaseReceipt(p);
        Granted.push_back(p.TransactionId);
        return Answer;
    }
    void OnPurchaseFailed(const Sdk::Product&, Sdk::PurchaseFailureReason) override {}
    void OnPurchaseFailed(const Sdk::Product&, const Sdk::PurchaseFailureDescription&) override {}

    Engine::WeakRef<Sdk::IStoreController> Controller;
    Strings Granted;
    // Complete finishes the purchase. Pending leaves it open, and the store hands it over again
    // after a restart.
    Sdk::ProcessResult Answer = Sdk::ProcessResult::Complete;

private:
    Engine::LifeOwner _life;
};

TEST_F(AttributionReports, TheStoresMalformedReceiptsStillReachTheGrantAndRedeliveriesReportNothing) {
    auto& store = Sdk::Services::Simulated<Sdk::SimulatedStore>();
    auto& c = store.Controls();
    // Without delays, connecting and buying fit into the one or two frames the test runs for them.
    c.ConnectDelay = c.PurchaseDelay = 0.0;
    store.SetCatalogue({{"coins", "1.99", "USD", "", "100 Coins", true}});
    // ASSERT_TRUE returns from the function it stands in, so this lambda must return void, and a
    // failure leaves the lambda but not the test.
    auto connect = [&](ReportThenGrant& shop) {
        store.Initialize(shop.Ref(), {{"coins", Sdk::ProductType::Consumable}}, [](const Sdk::Product&) {});
        H().RunFrames(1);
        ASSERT_TRUE(shop.Controller);
    };
    auto shop = std::make_unique<ReportThenGrant>();
    connect(*shop);
    const Sdk::ReceiptForm forms[] = {Sdk::ReceiptForm::Valid,       Sdk::ReceiptForm::NotJson,
                                      Sdk::ReceiptForm::NoPayload,   Sdk::ReceiptForm::PayloadNotJson,
                                      Sdk::ReceiptForm::NoSignature, Sdk::ReceiptForm::Empty};
    for (auto form : forms) {
        SCOPED_TRACE(Sdk::ToString(form));
        // Sets the outcome of the purchase that follows, so it has to be queued before
        // InitiatePurchase.
        store.Purchases().Push(Sdk::PurchaseScript::Success(form));
        shop->Controller->InitiatePurchase(shop->Controller->GetProduct("coins").value());
        H().RunFrames(2);
    }
    // Four of the six receipts cannot be read, yet all six purchases are granted.
    EXPECT_EQ(shop->Granted.size(), 6u);
    EXPECT_EQ(Attribution().Transactions().size(), 2u); // the valid one and the one without a signature

    // Left unfinished, a purchase is handed over again at the next start, for the flow to decide on its
    // grant; attribution heard of it already.
    shop->Answer = Sdk::ProcessResult::Pending;
    shop->Controller->InitiatePurchase(shop->Controller->GetProduct("coins").value());
    H().RunFrames(2);
    // The two from the loop and this one: leaving a purchase open does not hold back its report.
    ASSERT_EQ(Attribution().Transactions().size(), 3u);
    // A copy, because the listener that owns the list is replaced below.
    const auto unfinished = shop->Granted.back();
    // Restarts the store alone. The services and the attribution list live on, so the count at the
    // end still includes the three from before.
    store.SimulateRestart();
    // The new listener starts with an empty grant list and answers Complete, so the one id it
    // collects is the purchase handed over again.
    shop = std::make_unique<ReportThenGrant>();
    connect(*shop);
    H().RunFrames(5);
    EXPECT_EQ(shop->Granted, Strings{unfinished});
    EXPECT_EQ(Attribution().Transactions().size(), 3u);
}

TEST_F(AttributionReports, TheApiKeyComesFromTheSettingsAndNeverAppearsInALog) {
    const std::string key = "K7Q2M9X4C1V8B3N6Z5L0P2R7T4Y9W1QE";
    auto values = AppSettings::BuildDefaults();
    values.AttributionApiKey = key;
    // Has to come before Init, so that the service finds the key in the settings.
    AppSettings::I().Set(values);
    Strings logged;
    Engine::Log::SetEnabled(true);
    // Each message is copied, since a string_view does not own its text. The sink refers to a
    // local list, so logging is reset before that list goes.
    Engine::Log::SetSink([&](Engine::LogLevel, std::string_view m) { logged.emplace_back(m); });

    TenjinService::I().Init();
    AnalyticsService::I().SendTenjinClearEvent(10);
    AnalyticsService::I().SendInAppPurchaseReceipt(Bought("T-1"));
    AnalyticsService::I().SendInAppPurchaseReceipt(Bought("T-9", Sdk::ReceiptForm::NotJson));
    Engine::Log::Reset();

    EXPECT_TRUE(Attribution().IsConnected());
    // Three for four calls: this fits Init, the stage clear and the readable purchase asking once
    // each, with the unreadable receipt stopping before that.
    EXPECT_EQ(Attribution().Log().Count("GetInstance"), 3);
    for (const auto& entry : Attribution().Log().Entries())
        EXPECT_EQ(entry.ToString().find(key), std::string::npos) << entry.ToString();
    for (const auto& line : logged)
        EXPECT_EQ(line.find(key), std::string::npos) << line;
    // On an empty list the loop above would pass without checking anything.
    EXPECT_FALSE(logged.empty()); // the unreadable receipt was noted
}

} // namespace
