/*
 * Exercises the simulated store from connection to confirmation, restore, restart and reinstall.
 * Shop plays the game and logs each callback as a line of text in got; the StoreTest helpers start
 * an operation and run the frames its answer needs, and the tests compare the log, order included.
 * Outcomes are scripted either through the store's controls, which stay set, or by pushing a
 * script for the next purchase. A purchase stays unfinished in the store's account until it is
 * confirmed, and most of the redelivery tests rest on that. Connect must come before the helpers
 * that buy, confirm or restore, because they use the handles it provides.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "sdk/platform/SimulatedPlatform.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/sdk/SdkFixture.h"

using namespace Sdk;

namespace SdkTest {
namespace {

// The game's side of the store: records what the store says and answers Pending, as the game does.
class Shop final : public IStoreListener {
public:
    explicit Shop(std::vector<std::string>& got) : _got(got) {}
    // Joins the pointer to this object's life. Once the Shop is destroyed the reference expires
    // and the store no longer calls it.
    Engine::WeakRef<IStoreListener> Ref() { return {this, _life.Ref()}; }

    // Both handles are weak. They expire when the store restarts, and a new connection has to
    // supply new ones.
    void OnInitialized(Engine::WeakRef<IStoreController> c, Engine::WeakRef<IStoreExtensions> e) override {
        Controller = c;
        Extensions = e;
        _got.push_back("Initialized");
    }
    void OnInitializeFailed(InitializationFailureReason r) override {
        _got.push_back(std::string("InitFailed ") + ToString(r));
    }
    // Used when the script carries a failure message; without one the overload above is called.
    // The log line then ends with the message, as in "InitFailed AppNotKnown not set up".
    void OnInitializeFailed(InitializationFailureReason r, const std::string& m) override {
        _got.push_back(std::string("InitFailed ") + ToString(r) + " " + m);
    }
    // The log line holds the product, the transaction and a mark for deferred payments, for
    // example "Process coins SIM.1 deferred". The handle is tested first because IsDeferred can be
    // asked only through a live connection. The product is stored as a copy, so a test can confirm
    // it later.
    ProcessResult ProcessPurchase(const Product& p) override {
        bool deferred = Extensions && Extensions->IsDeferred(p);
        _got.push_back("Process " + p.StoreId + " " + p.TransactionId + (deferred ? " deferred" : ""));
        Delivered.push_back(p);
        return Answer;
    }
    void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
        _got.push_back("Failed " + p.StoreId + " " + ToString(r));
    }
    // The different prefix shows in the log which of the two overloads the store chose.
    void OnPurchaseFailed(const Product& p, const PurchaseFailureDescription& d) override {
        _got.push_back("FailedDesc " + p.StoreId + " " + ToString(d.Reason) + " " + d.Message);
    }

    Engine::WeakRef<IStoreController> Controller;
    Engine::WeakRef<IStoreExtensions> Extensions;
    std::vector<Product> Delivered;
    // Pending keeps the transaction open until the test calls Confirm.
    ProcessResult Answer = ProcessResult::Pending;

private:
    // Refers to the fixture's log. That list belongs to the base class and so outlives the shop,
    // and successive shops write to the same one.
    std::vector<std::string>& _got;
    Engine::LifeOwner _life;
};

class StoreTest : public SdkFixture {
protected:
    // The base fixture has already reset the services, so this scripts a fresh store.
    StoreTest() { Script(); }
    // The active store (a fresh one after Services::Reset, a new process).
    static SimulatedStore& Store() { return Services::Simulated<SimulatedStore>(); }
    // Needed again after each Services::Reset, which brings back the defaults. Zero delays make an
    // answer due on the next frame, and switching ListUnknownProducts off means only the
    // catalogue's products are for sale.
    static void Script() {
        auto& c = Store().Controls();
        c.ConnectDelay = c.PurchaseDelay = c.RestoreDelay = c.ServicesInitDelay = 0.0;
        c.ListUnknownProducts = false;
        // "2.00" is there to show that trailing zeros survive, and the false on "gems" makes it
        // known but not purchasable.
        Store().SetCatalogue({{"coins", "1.99", "USD", "", "100 Coins", true},
                              {"noads", "2.00", "USD", "", "No Ads", true},
                              {"gems", "4.99", "EUR", "", "", false}});
    }
    // Runs no frame, so a test can check that nothing is answered inside the call. The last
    // argument is told about deferred payments, in addition to the listener's ProcessPurchase.
    void Initialize() {
        Store().Initialize(shop->Ref(),
                           {{"coins", ProductType::Consumable},
                            {"noads", ProductType::NonConsumable},
                            {"gems", ProductType::Consumable}},
                           [this](const Product& p) { got.push_back("Deferred " + p.StoreId); });
    }
    // Leaves "Initialized" in the log, which is why many tests call Clear straight after it. The
    // assertion ends only this function, not the test.
    void Connect() {
        Initialize();
        h.RunFrames(1);
        ASSERT_TRUE(shop->Controller) << (got.empty() ? "no answer" : got.back());
    }
    // Asks the store afresh each time, so HasReceipt and TransactionId are current. An id that was
    // not passed to Initialize makes value() throw.
    Product Item(const std::string& id) { return shop->Controller->GetProduct(id).value(); }
    // One frame is enough only while PurchaseDelay is zero; a test that raises it has to run more.
    void Buy(const std::string& id) {
        shop->Controller->InitiatePurchase(Item(id));
        h.RunFrames(1);
    }
    void Confirm(const Product& p) { shop->Controller->ConfirmPendingPurchase(p); }
    // Five frames leave room for redelivered purchases, which come one per frame, ahead of the
    // final answer.
    void Restore() {
        shop->Extensions->RestoreTransactions(Owner(), [this](bool ok, const std::string& error) {
            got.push_back(ok ? "Restore ok" : "Restore failed: " + error);
        });
        h.RunFrames(5);
    }
    static void Offline(bool off) {
        Services::Simulated<SimulatedPlatform>().SetReachability(off ? NetworkReachability::None
                                                                     : NetworkReachability::Wifi);
    }
    // The game starts again: a new listener connects to the restarted store.
    void Relaunch() {
        // The controls and catalogue are not scripted again here, so a control set before a
        // relaunch still applies after it. The log is cleared before connecting, so it starts with
        // the new "Initialized".
        Store().SimulateRestart();
        shop = std::make_unique<Shop>(got);
        got.clear();
        Connect();
    }
    // Empties Delivered as well, so that index 0 is the next purchase to arrive.
    void Clear() {
        got.clear();
        shop->Delivered.clear();
    }

    // Held by pointer so that a test can replace the listener or destroy it halfway.
    std::unique_ptr<Shop> shop = std::make_unique<Shop>(got);
};

// Even with a zero delay the task is still open when the call returns, and finishes on the next
// frame.
TEST_F(StoreTest, CloudServicesStartAsScripted) {
    for (bool ok : {true, false}) {
        Store().Controls().ServicesInitOk = ok;
        auto task = Store().InitializeServices();
        EXPECT_FALSE(task.IsCompleted());
        h.RunFrames(1);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_EQ(task.GetResult(), ok);
    }
}

TEST_F(StoreTest, TheConnectionAnswersEachScriptedOutcome) {
    // Setup changes a freshly scripted store. Answer is the whole expected log, and an empty one
    // means the store stays silent.
    struct Case {
        const char* Name;
        std::function<void(SimulatedStore&)> Setup;
        std::vector<std::string> Answer;
    } cases[] = {
        {"ok", [](auto&) {}, {"Initialized"}},
        {"fail",
         [](auto& s) { s.Controls().Connect = ConnectOutcome::Fail; },
         {"InitFailed PurchasingUnavailable"}},
        {"fail with a message",
         [](auto& s) {
             s.Controls().Connect = ConnectOutcome::Fail;
             s.Controls().ConnectFailure = InitializationFailureReason::AppNotKnown;
             s.Controls().ConnectFailureMessage = "not set up";
         },
         {"InitFailed AppNotKnown not set up"}},
        {"offline", [](auto&) { Offline(true); }, {"InitFailed PurchasingUnavailable"}},
        {"nothing for sale", [](auto& s) { s.SetCatalogue({}); }, {"InitFailed NoProductsAvailable"}},
        {"never", [](auto& s) { s.Controls().Connect = ConnectOutcome::Never; }, {}},
    };
    for (auto& c : cases) {
        // A full reset for each case. Otherwise the offline platform or the emptied catalogue of
        // one case would decide the next.
        Services::Reset();
        Script();
        got.clear();
        c.Setup(Store());
        Initialize();
        EXPECT_TRUE(got.empty()) << c.Name << ": never inside the call";
        // Two seconds are 20 frames, far more than an answer needs, so a second answer or an
        // unwanted one would be caught too.
        h.RunSeconds(2);
        EXPECT_EQ(got, c.Answer) << c.Name;
    }
}

TEST_F(StoreTest, ProductsCarryTheCataloguePriceWithItsScale) {
    Connect();
    auto coins = Item("coins"), noads = Item("noads"), gems = Item("gems");
    EXPECT_EQ(coins.LocalizedPrice.ToString(), "1.99");
    EXPECT_EQ(coins.LocalizedPriceString, "$1.99");
    EXPECT_EQ(coins.IsoCurrencyCode, "USD");
    EXPECT_DOUBLE_EQ(coins.LocalizedPrice.ToDouble(), 1.99);
    // The price keeps its two decimals from the catalogue; going through a double would lose them.
    EXPECT_EQ(noads.LocalizedPrice.ToString(), "2.00");
    EXPECT_EQ(noads.Type, ProductType::NonConsumable);
    EXPECT_TRUE(coins.AvailableToPurchase);
    EXPECT_FALSE(gems.AvailableToPurchase);
    EXPECT_FALSE(coins.HasReceipt);
    // The store knows only what was asked for at Initialize. "gems" counts among the three
    // products although it cannot be bought.
    EXPECT_FALSE(shop->Controller->GetProduct("never_asked"));
    EXPECT_EQ(shop->Controller->Products().size(), 3u);
}

TEST_F(StoreTest, ABoughtConsumableIsDeliveredWithAReceiptAndGoesWhenConfirmed) {
    Connect();
    Clear();
    shop->Controller->InitiatePurchase(Item("coins"));
    EXPECT_TRUE(got.empty()) << "never inside the call";
    h.RunFrames(1);
    ASSERT_EQ(got, std::vector<std::string>{"Process coins SIM.1"});
    // A reference into Delivered. It is last used in Confirm below, before the next purchase adds
    // an element and may move the vector's contents.
    const Product& p = shop->Delivered[0];
    EXPECT_TRUE(p.HasReceipt);
    EXPECT_TRUE(Item("coins").HasReceipt) << "unfinished until confirmed";

    // The receipt is JSON inside JSON. Its "Payload" is a text that parses to an object, and that
    // object's "json" is again a text, which holds the product id. The signature is computed over
    // that inner text exactly as it stands, so it must not be parsed and written out again first.
    auto receipt = nlohmann::json::parse(p.Receipt);
    EXPECT_EQ(receipt["TransactionID"], "SIM.1");
    auto payload = nlohmann::json::parse(receipt["Payload"].get<std::string>());
    auto data = nlohmann::json::parse(payload["json"].get<std::string>());
    EXPECT_EQ(data["productId"], "coins");
    EXPECT_EQ(payload["signature"], SimulatedSignature(payload["json"].get<std::string>()));

    Confirm(p);
    EXPECT_TRUE(Store().Account().Unfinished.empty());
    EXPECT_FALSE(Item("coins").HasReceipt);
    Buy("coins");
    EXPECT_EQ(got.back(), "Process coins SIM.2") << "a consumable can be bought again";
}

// Confirming ends delivery but not ownership: the receipt outlives a relaunch, and buying again is
// refused as a duplicate.
TEST_F(StoreTest, AConfirmedNonConsumableStaysOwnedAndIsNotDeliveredAgain) {
    Connect();
    Buy("noads");
    Confirm(shop->Delivered.at(0));
    EXPECT_TRUE(Item("noads").HasReceipt);
    Relaunch();
    // Extra frames give a wrong redelivery the chance to appear.
    h.RunFrames(3);
    EXPECT_EQ(got, std::vector<std::string>{"Initialized"});
    EXPECT_TRUE(Item("noads").HasReceipt);
    Buy("noads");
    EXPECT_EQ(got.back(), "Failed noads DuplicateTransaction");

    // With this control on, owned products are delivered at connect under their old transaction
    // id. One frame more than Connect runs is needed, since the delivery follows "Initialized".
    Store().Controls().RedeliverOwnedAtConnect = true;
    Relaunch();
    h.RunFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"Initialized", "Process noads SIM.1"}));
}

// Both purchases are left unconfirmed. After the relaunch the first frame brings only the
// connection, the second SIM.1 and the third SIM.2, in the order they were bought.
TEST_F(StoreTest, UnfinishedTransactionsComeBackAfterARestartOnePerFrame) {
    Connect();
    Buy("coins");
    Buy("noads");
    EXPECT_FALSE(shop->Controller.Expired());
    Relaunch();
    EXPECT_EQ(got, std::vector<std::string>{"Initialized"});
    h.RunFrames(1);
    EXPECT_EQ(got.back(), "Process coins SIM.1");
    h.RunFrames(1);
    EXPECT_EQ(got.back(), "Process noads SIM.2");
    h.RunFrames(3);
    // One connection and two deliveries: the extra frames must not repeat a transaction within the
    // same connection.
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(StoreTest, TheAccountSurvivesARestartAndAReinstallWhileTheAppDataGoes) {
    // The account lies outside the app's data folder, so emptying that folder cannot touch it.
    auto accountDir = TestSupport::MakeTempDir("kel-store");
    ASSERT_TRUE(Store().SetAccountFile(accountDir / "account.json"));
    Connect();
    Buy("noads");
    Confirm(shop->Delivered.at(0));
    Buy("coins"); // left unfinished
    std::ofstream(h.DataDir() / "tmp.png") << "the game's database";

    // A copy of the weak handle, kept to see it expire when the store restarts.
    auto handle = shop->Controller;
    Store().SimulateRestart();
    EXPECT_TRUE(handle.Expired()) << "the old connection's handles resolve to nothing";
    ASSERT_TRUE(Store().SimulateReinstall());
    EXPECT_FALSE(std::filesystem::exists(h.DataDir() / "tmp.png"));
    EXPECT_TRUE(std::filesystem::exists(h.DataDir())) << "the folder stays, emptied";

    Services::Reset(); // a new process: only the account file remains
    Script();
    ASSERT_TRUE(Store().SetAccountFile(accountDir / "account.json"));
    shop = std::make_unique<Shop>(got);
    Clear();
    Connect();
    h.RunFrames(2);
    // Only the unfinished purchase is delivered. The confirmed one comes back from the file as
    // owned, with its receipt and its first id, SIM.1.
    EXPECT_EQ(got, (std::vector<std::string>{"Initialized", "Process coins SIM.2"}));
    EXPECT_TRUE(Item("noads").HasReceipt);
    EXPECT_EQ(Item("noads").TransactionId, "SIM.1");
    std::filesystem::remove_all(accountDir);
}

// Here the account file sits in the folder that a reinstall empties, so the store declines.
TEST_F(StoreTest, AReinstallIsRefusedWhenTheAccountWouldGoWithTheAppData) {
    ASSERT_TRUE(Store().SetAccountFile(h.DataDir() / "account.json"));
    EXPECT_FALSE(Store().SimulateReinstall());
}

TEST_F(StoreTest, ADamagedAccountFileIsSetAsideAndReported) {
    auto dir = TestSupport::MakeTempDir("kel-store");
    // The text is valid JSON, but its unfinished entry is not a proper transaction. The file is
    // renamed with ".damaged" rather than overwritten, and the store goes on with an empty
    // account.
    std::ofstream(dir / "account.json")
        << "{\"version\": 1, \"next\": 3, \"unfinished\": [{\"id\": 5}], \"owned\": []}";
    auto status = Store().SetAccountFile(dir / "account.json");
    EXPECT_FALSE(status);
    EXPECT_NE(status.Error().find("transaction"), std::string::npos) << status.Error();
    EXPECT_TRUE(std::filesystem::exists(dir / "account.json.damaged"));
    EXPECT_TRUE(Store().Account().Unfinished.empty());
    std::filesystem::remove_all(dir);
}

TEST_F(StoreTest, ADeferredPaymentIsDeliveredDeferredThenAgainWhenCompleted) {
    Connect();
    Clear();
    // Push scripts the next purchase only; later ones fall back to the default outcome.
    Store().Purchases().Push(PurchaseScript::Deferred());
    Buy("coins");
    EXPECT_EQ(got, (std::vector<std::string>{"Process coins SIM.1 deferred", "Deferred coins"}));
    // The listener has seen the product, but the payment is still open, so this confirmation
    // changes nothing.
    Confirm(shop->Delivered.at(0));
    EXPECT_EQ(Store().Account().Unfinished.size(), 1u) << "a deferred payment cannot be confirmed";

    // Completing the payment delivers nothing inside the call. The next frame brings the same
    // transaction again, now without the deferred mark, and this time it can be confirmed.
    EXPECT_TRUE(Store().CompleteDeferred("SIM.1"));
    EXPECT_EQ(got.size(), 2u);
    h.RunFrames(1);
    EXPECT_EQ(got.back(), "Process coins SIM.1");
    Confirm(shop->Delivered.back());
    EXPECT_TRUE(Store().Account().Unfinished.empty());
}

TEST_F(StoreTest, ADeclinedDeferredPaymentIsDroppedAndReportedAsAFailure) {
    Connect();
    Store().Purchases().Push(PurchaseScript::Deferred());
    Buy("noads");
    Clear();
    // Declining removes the transaction, so completing it afterwards fails and the restore finds
    // nothing to deliver. The failure itself is logged while Restore runs its frames.
    EXPECT_TRUE(Store().DeclineDeferred("SIM.1"));
    EXPECT_FALSE(Store().CompleteDeferred("SIM.1"));
    Restore();
    EXPECT_EQ(got, (std::vector<std::string>{"Failed noads PaymentDeclined", "Restore ok"}));
    EXPECT_FALSE(Item("noads").HasReceipt);
}

// Each failure leaves the account empty, which is also what lets the same product be bought in the
// next round.
TEST_F(StoreTest, FailedPurchasesReportTheirReasonAndLeaveNoTransaction) {
    struct Case {
        PurchaseScript Script;
        std::string Answer;
    } cases[] = {
        {PurchaseScript::Cancelled(), "Failed coins UserCancelled"},
        {PurchaseScript::Failed(PurchaseFailureReason::PaymentDeclined), "Failed coins PaymentDeclined"},
        {PurchaseScript::FailedWithDescription(PurchaseFailureReason::Unknown, "card expired"),
         "FailedDesc coins Unknown card expired"},
    };
    Connect();
    for (auto& c : cases) {
        Clear();
        Store().Purchases().Push(c.Script);
        Buy("coins");
        EXPECT_EQ(got, std::vector<std::string>{c.Answer});
        EXPECT_TRUE(Store().Account().Unfinished.empty());
    }
}

// The listener hears of a cancel although the account holds a paid transaction. The restore
// delivers it before reporting its own success.
TEST_F(StoreTest, ACancelThatWasPaidAnywayIsDeliveredByTheRestore) {
    Connect();
    Clear();
    Store().Purchases().Push(PurchaseScript::CancelledButPaid());
    Buy("coins");
    EXPECT_EQ(got, std::vector<std::string>{"Failed coins UserCancelled"});
    Restore();
    EXPECT_EQ(got,
              (std::vector<std::string>{"Failed coins UserCancelled", "Process coins SIM.1", "Restore ok"}));
}

TEST_F(StoreTest, ARestoreCanFail) {
    Connect();
    Store().Controls().RestoreFails = true;
    Store().Controls().RestoreError = "store busy";
    Clear();
    Restore();
    EXPECT_EQ(got, std::vector<std::string>{"Restore failed: store busy"});
    // The scripted failure is switched off so that the second one can come only from the missing
    // network.
    Store().Controls().RestoreFails = false;
    Offline(true);
    Clear();
    Restore();
    EXPECT_EQ(got, std::vector<std::string>{"Restore failed: network unavailable"});
}

TEST_F(StoreTest, AStoreThatRefusesToStartThrowsOnlyForThatPurchase) {
    Connect();
    Store().Purchases().Push(PurchaseScript::Throws());
    // The exception leaves InitiatePurchase itself, with no callback. No purchase stays in flight
    // and no transaction number is used up, so the next one is SIM.1.
    EXPECT_THROW(shop->Controller->InitiatePurchase(Item("coins")), StoreException);
    EXPECT_FALSE(Store().IsPurchaseInFlight());
    Clear();
    Buy("coins");
    EXPECT_EQ(got, std::vector<std::string>{"Process coins SIM.1"});
}

TEST_F(StoreTest, PurchasesTheStoreCannotStartFailWithTheirReason) {
    Connect();
    Buy("coins"); // unfinished: must be confirmed before it is bought again
    auto coins = shop->Delivered.at(0);
    Clear();
    // Four requests before a single frame. "gems" is not for sale, "coins" is still unfinished,
    // the first "noads" goes ahead as SIM.2, and the second is refused because the first is still
    // running. The answers keep the order of the calls.
    shop->Controller->InitiatePurchase(Item("gems"));
    shop->Controller->InitiatePurchase(Item("coins"));
    shop->Controller->InitiatePurchase(Item("noads"));
    shop->Controller->InitiatePurchase(Item("noads"));
    h.RunFrames(1);
    EXPECT_EQ(got,
              (std::vector<std::string>{"Failed gems ProductUnavailable", "Failed coins DuplicateTransaction",
                                        "Process noads SIM.2", "Failed noads ExistingPurchasePending"}));
    Offline(true);
    Clear();
    // Offline, the confirmation is lost and "coins" stays unfinished, so buying it again is a
    // duplicate. Both reasons show that the product's state is judged before the network.
    Confirm(coins);
    shop->Controller->InitiatePurchase(Item("gems"));
    Buy("coins");
    EXPECT_EQ(got, (std::vector<std::string>{"Failed gems ProductUnavailable",
                                             "Failed coins DuplicateTransaction"}))
        << "the confirmation never reached the store";
}

TEST_F(StoreTest, ANetworkLostWhileThePurchaseRunsFailsItAndAConfirmationOfflineIsRepeatedLater) {
    // Half a second is five frames. The network goes after two of them, while the purchase is
    // still running, and the purchase fails without leaving a transaction.
    Store().Controls().PurchaseDelay = 0.5;
    Connect();
    Clear();
    shop->Controller->InitiatePurchase(Item("coins"));
    h.RunFrames(2);
    Offline(true);
    h.RunSeconds(1);
    EXPECT_EQ(got, std::vector<std::string>{"Failed coins PurchasingUnavailable"});
    EXPECT_TRUE(Store().Account().Unfinished.empty());

    Offline(false);
    Clear();
    Buy("coins");
    // Buy runs a single frame, too few for the longer delay, so the rest of the time is run here.
    h.RunSeconds(1);
    Offline(true);
    Confirm(shop->Delivered.at(0));
    // Back online, the restore delivers SIM.1 a second time because its confirmation never
    // arrived. A game must therefore expect the same transaction more than once.
    Offline(false);
    Restore();
    EXPECT_EQ(got, (std::vector<std::string>{"Process coins SIM.1", "Process coins SIM.1", "Restore ok"}));
}

// No frame runs between the requests and the resets, so both answers are still to come when their
// receivers go. Resetting owner ends the restore callback, and resetting shop ends the listener.
TEST_F(StoreTest, NothingIsCalledOnAListenerOrCallbackWhoseOwnerHasGone) {
    Connect();
    shop->Controller->InitiatePurchase(Item("coins"));
    shop->Extensions->RestoreTransactions(Owner(),
                                          [this](bool, const std::string&) { got.push_back("Restore"); });
    owner.reset();
    shop.reset(); // the shop screen closed while the answers were on their way
    got.clear();
    h.RunSeconds(2);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(Store().Account().Unfinished.size(), 1u)
        << "the payment went through: it waits for the next listener";
}

TEST_F(StoreTest, MalformedReceiptsCanBeScripted) {
    auto parses = [](const std::string& s) { return nlohmann::json::accept(s); };
    // Holds is given the delivered receipt and says whether it is malformed in the intended way.
    // Where one layer is at fault, the layers around it must still parse.
    struct Case {
        ReceiptForm Form;
        std::function<bool(const std::string&)> Holds;
    } cases[] = {
        {ReceiptForm::Empty, [](auto& r) { return r.empty(); }},
        {ReceiptForm::NotJson, [&](auto& r) { return !r.empty() && !parses(r); }},
        {ReceiptForm::NoPayload, [](auto& r) { return !nlohmann::json::parse(r).contains("Payload"); }},
        {ReceiptForm::PayloadNotJson,
         [&](auto& r) { return !parses(nlohmann::json::parse(r)["Payload"].template get<std::string>()); }},
        {ReceiptForm::NoSignature,
         [](auto& r) {
             // The parameter is generic, so the type of the parsed value depends on it, and get
             // needs the template keyword.
             auto payload =
                 nlohmann::json::parse(nlohmann::json::parse(r)["Payload"].template get<std::string>());
             return payload.contains("json") && !payload.contains("signature");
         }},
    };
    Connect();
    for (auto& c : cases) {
        Store().Purchases().Push(PurchaseScript::Success(c.Form));
        Clear();
        Buy("coins");
        ASSERT_EQ(shop->Delivered.size(), 1u) << ToString(c.Form);
        EXPECT_TRUE(c.Holds(shop->Delivered[0].Receipt))
            << ToString(c.Form) << ": " << shop->Delivered[0].Receipt;
        // Without this the product would stay unfinished, and the next round's purchase would be
        // refused as a duplicate.
        Confirm(shop->Delivered[0]);
    }
}

// The purchase sheet of a desktop run.
struct FakeSheet : IPurchaseSheet {
    std::vector<std::string>& Got;
    // Filled by Show, so it may be called only once a sheet has been shown. Calling it with true
    // or false plays the player's choice.
    std::function<void(bool)> Answer;
    explicit FakeSheet(std::vector<std::string>& got) : Got(got) {}
    void Show(const PurchaseSheetRequest& r, std::function<void(bool)> answer) override {
        Got.push_back("Sheet " + r.Title + " " + r.PriceString);
        Answer = std::move(answer);
    }
    void Hide() override { Got.push_back("Sheet.Hide"); }
};

TEST_F(StoreTest, WithAPurchaseSheetThePlayerBuysOrCancels) {
    // Shared between the store, which shows the sheet, and the test, which answers for the player.
    auto sheet = std::make_shared<FakeSheet>(got);
    Store().SetPurchaseSheet(sheet);
    Connect();
    Clear();
    shop->Controller->InitiatePurchase(Item("coins"));
    // The purchase delay is zero, so two seconds without a result show that the store is waiting
    // for the sheet.
    h.RunSeconds(2);
    EXPECT_EQ(got, std::vector<std::string>{"Sheet 100 Coins $1.99"}) << "waits for the player";
    // The sheet's answer comes before the script: false cancels although the default outcome is a
    // success. The sheet is hidden before the listener is told.
    sheet->Answer(false);
    h.RunFrames(1);
    EXPECT_EQ(
        got, (std::vector<std::string>{"Sheet 100 Coins $1.99", "Sheet.Hide", "Failed coins UserCancelled"}));

    Clear();
    Store().Purchases().Push(PurchaseScript::Deferred());
    shop->Controller->InitiatePurchase(Item("coins"));
    // No frame runs after InitiatePurchase, so this relies on the sheet having been shown within
    // that call.
    sheet->Answer(true);
    h.RunFrames(1);
    EXPECT_EQ(got.back(), "Deferred coins") << "buy takes the scripted outcome";
}

} // namespace
} // namespace SdkTest
