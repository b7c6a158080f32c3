// The menu's rows over the real services: hearts and their live labels, skins, the consent popups, the
// mission counters, the ad SDK's debugger, and purchases, whose receipts and keys stay out of the log.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/popup/PopupManager.h"
#include "app/settings/AppSettings.h"
#include "data/model/DBModel.h"
#include "debug/menu/Item.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "outgame/daily_mission/DailyMissionService.h"
#include "outgame/daily_mission/MissionKeyService.h"
#include "outgame/heart/HeartService.h"
#include "outgame/skin/SkinService.h"
#include "outgame/wallet/WalletService.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/store/SimulatedStore.h"
#include "shop_services/ads/AdService.h"
#include "shop_services/consent/ConfirmationOfTermsPopup.h"
#include "shop_services/consent/GDPRConfigPopup.h"
#include "shop_services/purchase/PurchaseService.h"
#include "shop_services/shop/PurchaserShopService.h"
#include "tests/debug/DebugMenuFixture.h"

namespace {

class DebugPagesTest : public DebugTest::DebugMenuFixture {
protected:
    void SetUp() override {
        // The text is copied into a string, as the view need not outlive the call. The sink holds
        // `this`, so TearDown has to remove it before the fixture goes.
        Engine::Log::SetSink([this](Engine::LogLevel, std::string_view m) { Logged.emplace_back(m); });
    }
    void TearDown() override { Engine::Log::Reset(); }

    // Each table in the JSON is a list of rows: the column names, an empty row, then the data. A
    // failed load ends only this helper, not the test that called it.
    void LoadMaster(const char* json) {
        std::string error;
        ASSERT_TRUE(Shared::Database::DBModel::I().Game.CacheFromJson(nlohmann::json::parse(json), error))
            << error;
    }
    // The live popups of one type.
    template <typename Popup> static std::vector<Popup*> Popups() {
        std::vector<Popup*> found;
        // Walks every object of the current world, skipping empty slots, so popups are found
        // wherever they hang in the hierarchy.
        for (const auto& object : Engine::Runtime::Current().GetWorld().Objects())
            if (auto* popup = object ? object->GetComponent<Popup>() : nullptr)
                found.push_back(popup);
        return found;
    }

    // Every message since SetUp, in order. Tests search it for lines that must, or must not,
    // appear.
    std::vector<std::string> Logged;
};

TEST_F(DebugPagesTest, HeartRowsChangeTheHeartsAndTheLabelsFollowEveryFrame) {
    StartMenu();
    auto& hearts = HeartService::I();
    ASSERT_EQ(hearts.Status.Value().HeartCount(), 5);
    auto* page = OpenPage("インベントリ");
    ASSERT_NE(page, nullptr);

    Enter(*page, "ハートを消費する", "2");
    EXPECT_EQ(hearts.Status.Value().HeartCount(), 3);
    Enter(*page, "ハートを消費する", "9"); // more than held: refused
    EXPECT_EQ(hearts.Status.Value().HeartCount(), 3);
    H().RunFrames(1);
    // Two hearts to refill at 1800 s each; the label counts down with the game clock.
    EXPECT_EQ(Row(*page, "ハートが全回復する時刻: ")->Title(),
              "ハートが全回復する時刻: " + hearts.Debug_GetRecoveryDate());
    // More than one row begins with this text. Row returns the first, which is the countdown to
    // full hearts.
    EXPECT_EQ(Row(*page, "ハート全回復時刻: ")->Title(), "ハート全回復時刻: 3600秒");
    Elapse(100);
    EXPECT_EQ(Row(*page, "ハート全回復時刻: ")->Title(), "ハート全回復時刻: 3500秒");

    // The 100 s that passed are far short of the 1800 s a heart takes, so the count goes from 3 to
    // 4 through this entry alone.
    Enter(*page, "ハートを追加する", "1");
    EXPECT_EQ(hearts.Status.Value().HeartCount(), 4);

    Enter(*page, "指定した秒数の無限ハートを追加する", "600");
    // Read after the tap and compared exactly, which works because the game clock stands still
    // until the next Elapse.
    const auto now = clock.Now();
    EXPECT_EQ(hearts.Status.Value().InfiniteHeartEndTime, now + 600);
    EXPECT_EQ(hearts.Status.Value().HeartCount(), 5) << "unlimited hearts fill the normal ones";
    Elapse(60);
    // The third label is the last row of its format.
    std::vector<DebugMenu::Item*> rows;
    // The rows are collected once and reused by the lambda below, so the page has to stay open
    // until the last check.
    page->GetGameObject().GetComponentsInChildren(rows);
    // Goes through all rows and keeps the last match, since Row would stop at the first. Titles
    // are read anew on each call, so the label's current text is compared.
    auto infiniteLabel = [&] {
        std::string last;
        for (auto* row : rows)
            if (row->Title().rfind("ハート全回復時刻: ", 0) == 0)
                last = row->Title();
        return last;
    };
    // After 60 of the 600 s, 540 should be left.
    EXPECT_EQ(infiniteLabel(), "ハート全回復時刻: " + std::to_string(now + 600 - clock.Now()) + "秒");
    Press(*page, "無限ハートを終了する");
    // The label is rewritten by the per-frame refresh, so a frame must pass before it can show 0.
    H().RunFrames(1);
    EXPECT_EQ(infiniteLabel(), "ハート全回復時刻: 0秒");
}

TEST_F(DebugPagesTest, SkinRowsUnlockOneOrAllAndLockAll) {
    StartMenu();
    LoadMaster(R"({"skin": [["id","skin_id","skin_type","name","cost_type","cost_count"], [],
        [1,1,"Piece","ball","Free",0], [2,2,"Piece","star","Coin",300], [3,3,"Piece","moon","Coin",500],
        [4,1001,"Background","sky","Free",0]]})");
    auto& skins = SkinService::I();
    // Init follows LoadMaster so that the service starts out with the skins of this table.
    skins.Init();
    ASSERT_FALSE(skins.IsUnlock(2));
    auto* page = OpenPage("スキン");
    ASSERT_NE(page, nullptr);

    Enter(*page, "指定したIDのスキンを解放する", "2");
    EXPECT_TRUE(skins.IsUnlock(2));
    EXPECT_FALSE(skins.IsUnlock(3));
    // The text ends in a valid id, so a parser that skipped the letter would unlock skin 3. The
    // whole text has to be a number.
    Enter(*page, "指定したIDのスキンを解放する", "x3");
    EXPECT_FALSE(skins.IsUnlock(3)) << "a refused text unlocked a skin";

    Press(*page, "スキンを全て解放する");
    for (int id : {1, 2, 3, 1001})
        EXPECT_TRUE(skins.IsUnlock(id)) << id;
    // Locking takes in the free skins 1 and 1001 as well as the ones that cost coins.
    Press(*page, "スキンを全て未解放にする");
    for (int id : {1, 2, 3, 1001})
        EXPECT_FALSE(skins.IsUnlock(id)) << id;
}

TEST_F(DebugPagesTest, ConsentRowsOpenTheTermsAndDataSharingPopups) {
    StartMenu();
    auto* page = OpenPage("設定");
    ASSERT_NE(page, nullptr);
    Press(*page, "利用規約ポップアップを表示する");
    // Gives the popup half a second to open before the world is searched for it.
    RunSeconds(0.5);
    auto terms = Popups<ConfirmationOfTermsPopup>();
    ASSERT_EQ(terms.size(), 1u);
    // Each row must open its own popup only; the GDPR one comes from the other row.
    EXPECT_TRUE(Popups<GDPRConfigPopup>().empty());
    EXPECT_EQ(PopupManager::I()->StackCount(), 1);
    // The terms popup asks for agreement before it lets the player on.
    EXPECT_FALSE(terms[0]->_yesBtn.Get()->IsInteractable());
    // The terms popup is cleared away first, so that the second row starts from an empty stack.
    PopupManager::I()->RemoveAll();
    H().RunFrames(1);

    Press(*page, "GDPRポップアップを表示する");
    RunSeconds(0.5);
    EXPECT_EQ(Popups<GDPRConfigPopup>().size(), 1u);
}

// Today's missions: play 3 stages and clear 2 (over all days).
constexpr const char* MissionMaster = R"({
    "parameter": [["id","keyword","number"], [],
        [1,"daily_mission_enable",1], [2,"daily_mission_unlock_stage",1]],
    "daily_mission": [["id","mission_id","group_id","title","mission_key","count_type","clear_count","reward_id"], [],
        [1,11,1,"Play 3 stages","play","Daily",3,10], [2,12,1,"Clear 2 stages","stage_clear","Total",2,10]],
    "reward": [["id","reward_id","item_type","item_id","item_count"], [], [1,10,"Coin",0,50]]})";

TEST_F(DebugPagesTest, MissionRowsCountKeysAndCompleteTodaysMissions) {
    StartMenu();
    LoadMaster(MissionMaster);
    auto& missions = DailyMissionService::I();
    missions.Init();
    // The master sets the unlock stage to 1, so 1 is just enough to unlock the missions.
    ASSERT_TRUE(missions.TryUnlock(1));
    auto& keys = MissionKeyService::I();
    auto* page = OpenPage("ミッション");
    ASSERT_NE(page, nullptr);

    // Two counts bring both the total and the unbroken run to 2. The failure entered next resets
    // the run to 0 and leaves the total alone.
    Enter(*page, "指定したキーの値を1増やす", "stage_clear");
    Enter(*page, "指定したキーの値を1増やす", "stage_clear");
    EXPECT_EQ(keys.GetCount("stage_clear", MissionCountType::Total), 2);
    EXPECT_EQ(keys.GetCount("stage_clear", MissionCountType::Continue), 2);
    Enter(*page, "指定したキーで失敗して更新する", "stage_clear");
    EXPECT_EQ(keys.GetCount("stage_clear", MissionCountType::Continue), 0) << "a failure ends the run";
    EXPECT_EQ(keys.GetCount("stage_clear", MissionCountType::Total), 2);
    Enter(*page, "指定したキーの値を1増やす", "");
    EXPECT_EQ(keys.GetKey(""), nullptr) << "an empty key was counted";

    // This brings "play" to 1 of 3, while "stage_clear" already stands at its goal of 2.
    // Completing then adds just the missing 2 plays, giving 3, and nothing to the other key.
    Enter(*page, "指定したキーの値を1増やす", "play");
    Press(*page, "デイリーミッションを更新する");
    Press(*page, "デイリーミッションを完了する");
    // The second update carries the new counts into the missions, which are read back below.
    Press(*page, "デイリーミッションを更新する");
    for (const auto& m : missions.CreateCurrentMissionData()) {
        EXPECT_TRUE(m.IsClear) << m.Title;
        EXPECT_EQ(m.ProgressCount, m.ClearCount) << m.Title;
    }
    EXPECT_EQ(keys.GetCount("play", MissionCountType::Daily), 3) << "counted past the goal";
    EXPECT_EQ(keys.GetCount("stage_clear", MissionCountType::Total), 2) << "a reached goal was counted again";
    Press(*page, "デイリーミッションを完了する"); // nothing left to count
    EXPECT_EQ(keys.GetCount("play", MissionCountType::Daily), 3);
}

TEST_F(DebugPagesTest, MediationDebuggerRowOpensTheSdksDebugger) {
    StartMenu();
    auto& ads = Sdk::Services::Simulated<Sdk::SimulatedAdMediation>();
    auto* page = OpenPage("広告");
    ASSERT_NE(page, nullptr);
    Press(*page, "メディエーションデバッガー");
    EXPECT_EQ(ads.Log().Count("ShowMediationDebugger"), 1);
    int lines = 0;
    // Each comparison adds 1 or 0, so `lines` counts the matching messages. Exactly one is
    // expected for one press.
    for (const auto& line : Logged)
        lines += line.find("mediation debugger was opened") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// Coins (sold with a shop row) and orphan (sold by the store, unknown to the shop: its grant fails and is
// logged).
constexpr const char* ShopMaster = R"({
    "iap_product": [["id","iap_id","product_type","product_id"], [],
        [1,1,"Consumable","coins"], [2,5,"Consumable","orphan"]],
    "shop": [["id","shop_id","sort_order","item_type","item_id","item_count","img_name","cost_type","iap_id",
              "start_date","end_date","version_ios","version_android"], [],
        [1,1,1,"Coin",0,100,"c","Purchase",1,"none","none","null","null"]]})";

TEST_F(DebugPagesTest, PurchaseRowsBuyAndRestoreAndNoReceiptOrKeyReachesTheLog) {
    // The reset comes before the store is fetched and set up, so the delays and the catalogue
    // given below stay in force.
    Sdk::Services::Reset();
    auto settings = AppSettings::BuildDefaults();
    // The keys are long, distinctive strings, so a match in the log means a leak and not a chance
    // likeness. They are stored before the menu and the SDKs start, so those run with them.
    settings.AdSdkKey = "ad-sdk-key-7f3a9c";
    settings.AttributionApiKey = "attribution-key-51be02";
    AppSettings::I().Set(settings);
    auto& store = Sdk::Services::Simulated<Sdk::SimulatedStore>();
    auto& c = store.Controls();
    // With no simulated delays, the one second allowed after each purchase or restore below is
    // ample.
    c.ServicesInitDelay = c.ConnectDelay = c.PurchaseDelay = c.RestoreDelay = 0.0;
    std::vector<Sdk::CatalogueEntry> catalogue(2);
    catalogue[0].StoreId = "coins";
    catalogue[1].StoreId = "orphan";
    store.SetCatalogue(catalogue);
    // Logging has to be on, or the search for secrets at the end would have no lines to look
    // through.
    Engine::Log::SetEnabled(true);
    StartMenu();
    LoadMaster(ShopMaster);
    AdService::I().InitSdk({});
    // PurchaseService is handed this callback to give out what was bought. It passes the product
    // on to the shop, which has a row for coins but none for the orphan.
    PurchaseService::ApplyPurchase grant = [](const PurchaseService::IapProductDTO& p) {
        return PurchaserShopService::I().ApplyPurchase(p);
    };
    auto setup = PurchaseService::I().InitPurchaseSDK(std::move(grant));
    // Connecting goes on over later frames, so the purchases must wait for it. Without the 5 s
    // limit a failed connection would hang the test.
    ASSERT_TRUE(H().RunUntil([] { return PurchaseService::I().IsConnected(); }, 5.0));

    auto* page = OpenPage("課金");
    ASSERT_NE(page, nullptr);
    Enter(*page, "課金アイテムを購入する", "1");
    RunSeconds(1.0);
    EXPECT_EQ(WalletService::I().Coin.Value(), 100);
    // The row takes the iap_id, which is 5 for the orphan, and not the table row's id, which is 2.
    Enter(*page, "課金アイテムを購入する", "5");
    RunSeconds(1.0);
    Enter(*page, "課金アイテムを購入する", "999"); // no such product: nothing bought
    RunSeconds(1.0);
    // The restore takes up the orphan's transaction, still with the store, and fails its grant again.
    auto orphanLines = [this] {
        int n = 0;
        for (const auto& line : Logged)
            n += line.find("orphan") != std::string::npos;
        return n;
    };
    // The failed purchase has already logged the name, so only a rise above this count shows that
    // the restore tried the grant again.
    const int before = orphanLines();
    EXPECT_GT(before, 0);
    Press(*page, "リストア");
    RunSeconds(1.0);
    EXPECT_GT(orphanLines(), before);
    // The history is printed before the search below, so its lines are checked for receipts too.
    Press(*page, "購入履歴をログ出力");
    // Still 100: the restore must not pay out the coins a second time.
    EXPECT_EQ(WalletService::I().Coin.Value(), 100);
    // One call for the coins and one for the orphan. The unknown 999 never got as far as the
    // store.
    EXPECT_EQ(store.Log().Count("InitiatePurchase"), 2);

    std::vector<std::string> secrets{settings.AdSdkKey, settings.AttributionApiKey};
    for (const auto& r : Shared::Database::DBModel::I().Player.PlayerReceipt.Values()) {
        // An empty text or "0" marks an entry without a receipt, which could not be parsed as one
        // below.
        if (r->Receipt.empty() || r->Receipt == "0")
            continue;
        secrets.push_back(r->Receipt);
        // The receipt is JSON whose Payload is itself JSON kept as a string, hence the second
        // parse. Its parts are added separately because they stand escaped inside the receipt: a
        // log line with the decoded text would not match the whole.
        const auto receipt = nlohmann::json::parse(r->Receipt);
        const auto payload = nlohmann::json::parse(receipt.at("Payload").get<std::string>());
        secrets.push_back(payload.at("signature").get<std::string>());
        secrets.push_back(payload.at("json").get<std::string>());
    }
    // Two keys plus three texts for each of the two purchases make 8. Fewer would mean that a
    // receipt was not stored and the search skipped it.
    ASSERT_GE(secrets.size(), 2u + 2 * 3) << "both purchases keep their receipts";
    ASSERT_FALSE(Logged.empty()) << "nothing was logged: the check below proves nothing";
    // Each logged line is compared with each secret, so one leak anywhere in the test fails it and
    // prints the line at fault.
    for (const auto& line : Logged)
        for (const auto& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

} // namespace
