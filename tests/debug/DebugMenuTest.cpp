// The debug menu over the real services: the menu frame, the pages acting on the player's data, the
// per-frame refreshes ending with their lists, the forced crash and the deletion of the player data.
#include <climits>
#include <csignal>
#include <vector>

#include <gtest/gtest.h>

#include "app/settings/GlobalSdkId.h"
#include "data/model/DBModel.h"
#include "data/service/PlayerService.h"
#include "debug/data_reset/PlayerDataDeletion.h"
#include "debug/menu/Item.h"
#include "debug/menu/ListRefresh.h"
#include "debug/pages/DebugPages.h"
#include "debug/switch/DebugService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/boot/KelGameManager.h"
#include "ingame/messages/BoosterType.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/booster/BoosterService.h"
#include "outgame/wallet/WalletService.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "shop_services/ads/AdService.h"
#include "tests/debug/DebugMenuFixture.h"

namespace {

class DebugMenuTest : public DebugTest::DebugMenuFixture {
protected:
    // Counts the per-frame refreshes living under the presenter, or gives 0 when the presenter is
    // gone. A page's refresh should come and go with its list.
    int Refreshes() const {
        std::vector<DebugMenu::ListRefresh*> found;
        if (auto* p = _presenter.Get())
            p->GetGameObject().GetComponentsInChildren(found);
        return static_cast<int>(found.size());
    }
};

TEST_F(DebugMenuTest, MenuListsTheElevenPagesInOrderAndStaysAcrossSceneLoads) {
    StartMenu();
    Presenter().Show();
    H().RunFrames(1);
    auto* list = Presenter().list.Get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetGameObject().Name(), "KelDebugMenuPresenterList");
    std::vector<DebugMenu::Item*> rows;
    list->GetGameObject().GetComponentsInChildren(rows);
    std::vector<std::string> titles;
    for (auto* row : rows)
        titles.push_back(row->Title());
    // Comparing whole vectors makes a missing, extra or moved page fail, not just a wrong title.
    EXPECT_EQ(titles, (std::vector<std::string>{"インゲーム", "インベントリ", "時刻設定", "広告", "マスタ",
                                                "エラーテスト", "課金", "設定", "ログインボーナス",
                                                "ミッション", "スキン"}));
    // The presenter is held by a weak reference only, so a menu destroyed along with the old scene
    // would show up as null here.
    H().LoadScene("Other", [](Engine::Scene&) {});
    H().RunFrames(2);
    EXPECT_NE(_presenter.Get(), nullptr);
}

TEST_F(DebugMenuTest, InventoryAmountsAreCheckedAndSaturate) {
    StartMenu();
    auto* page = OpenPage("インベントリ");
    ASSERT_NE(page, nullptr);
    Enter(*page, "コインの所持数を追加", "50");
    EXPECT_EQ(WalletService::I().Coin.Value(), 50);
    // Letters, a negative number, a value beyond int and an exponent form: each must leave the 50
    // coins as they are.
    for (const char* bad : {"abc", "-5", "99999999999", "1e3"}) {
        Enter(*page, "コインの所持数を追加", bad);
        EXPECT_EQ(WalletService::I().Coin.Value(), 50) << bad;
        // A refusal puts a message behind the row's title. Row still finds it because it compares
        // only the beginning.
        EXPECT_NE(Row(*page, "コインの所持数を追加")->Title(), "コインの所持数を追加")
            << "no message for " << bad;
    }
    // 50 + 2147483647 does not fit an int, so the sum stops at INT_MAX. The accepted entry also
    // clears the message left by the last refusal.
    Enter(*page, "コインの所持数を追加", "2147483647");
    EXPECT_EQ(WalletService::I().Coin.Value(), INT_MAX);
    EXPECT_EQ(Row(*page, "コインの所持数を追加")->Title(), "コインの所持数を追加");
    RunSeconds(0.4);
    Tap(Row(*page, "コインの所持数をリセット")->_btn);
    EXPECT_EQ(WalletService::I().Coin.Value(), 0);

    Enter(*page, "BombBoosterを付与する", "3");
    // The first hammer entry reaches INT_MAX exactly and the next 5 must not wrap it round. The
    // bombs show that one booster's amount leaves the other's alone.
    Enter(*page, "HammerBoosterを付与する", "2147483647");
    Enter(*page, "HammerBoosterを付与する", "5");
    EXPECT_EQ(BoosterService::I().GetCount(BoosterType::Bomb), 3);
    EXPECT_EQ(BoosterService::I().GetCount(BoosterType::Hammer), INT_MAX);
    Shot("debug_inventory.png");
}

TEST_F(DebugMenuTest, StageCountRowSetsTheNextStage) {
    StartMenu();
    auto* page = OpenPage("インゲーム");
    ASSERT_NE(page, nullptr);
    Enter(*page, "通常ステージ数を変更する", "12");
    EXPECT_EQ(NormalStageService::I().TotalCount(), 12);
    // A negative count is refused and the stored 12 stays.
    Enter(*page, "通常ステージ数を変更する", "-3");
    EXPECT_EQ(NormalStageService::I().TotalCount(), 12);
}

TEST_F(DebugMenuTest, ManualTimeRefreshLivesAndEndsWithItsList) {
    StartMenu();
    // The page is opened twice on purpose: the second opening must replace the first list together
    // with its refresh, leaving one and not two.
    ASSERT_NE(OpenPage("時刻設定"), nullptr);
    auto* page = OpenPage("時刻設定");
    ASSERT_NE(page, nullptr);
    H().RunFrames(1);
    EXPECT_EQ(Refreshes(), 1) << "reopening added a second refresh";
    // The year follows the prefix in the title. The cast is needed to reach the plus button, which
    // a plain Item does not offer.
    auto* year = dynamic_cast<DebugMenu::ChangeValueItem*>(Row(*page, "年: "));
    ASSERT_NE(year, nullptr);
    RunSeconds(0.4);
    Tap(year->_plus);
    EXPECT_TRUE(DebugService::IsManualDateTime());
    // One year ahead is 365 or 366 days, depending on whether a leap day lies between. The 5 s on
    // either side allow for the clock moving on during the test.
    const auto diff = DebugService::GetManualDiffTime();
    EXPECT_GE(diff, 365 * 86400 - 5);
    EXPECT_LE(diff, 366 * 86400 + 5);
    Shot("debug_manual_time.png");

    RunSeconds(0.4);
    // Closing through the page's own button must take the refresh away too, within one frame.
    Tap(page->_closeBtn);
    H().RunFrames(1);
    EXPECT_EQ(Refreshes(), 0);
}

// The second argument picks the unit (0 year, 1 month, 2 day) and the third is the signed step. A
// day the target month lacks falls back to its last: 31 January plus a month gives 28 February in
// 2027, and 29 February 2028 plus a year gives 28 February 2029. Steps past December or January
// carry into the year.
TEST(ManualTimeStep, MonthsKeepTheDayInsideTheMonth) {
    // The result of Make is dereferenced unchecked, so only real dates may be passed here.
    auto at = [](int y, int mo, int d) { return *KelDateTimeFormat::Make(y, mo, d, 10, 0, 0); };
    EXPECT_EQ(DebugMenu::ManualTimeMenu::Step(at(2027, 1, 31), 1, 1), at(2027, 2, 28));
    EXPECT_EQ(DebugMenu::ManualTimeMenu::Step(at(2027, 1, 15), 1, -1), at(2026, 12, 15));
    EXPECT_EQ(DebugMenu::ManualTimeMenu::Step(at(2027, 12, 15), 1, 1), at(2028, 1, 15));
    EXPECT_EQ(DebugMenu::ManualTimeMenu::Step(at(2028, 2, 29), 0, 1), at(2029, 2, 28));
    EXPECT_EQ(DebugMenu::ManualTimeMenu::Step(at(2027, 3, 1), 2, -1), at(2027, 2, 28));
}

TEST_F(DebugMenuTest, MasterEnvironmentRowStoresTheSwitchesAndQuits) {
    StartMenu();
    auto* page = OpenPage("マスタ");
    ASSERT_NE(page, nullptr);
    Shot("debug_master.png");
    page->_scroll.Get()->SetVerticalNormalizedPosition(0.0f); // the last rows, as a player scrolls to them
    RunSeconds(0.4);
    Tap(Row(*page, "testZマスタを読み込む")->_btn);
    EXPECT_EQ(DebugService::MasterEnv(), "testZ");
    EXPECT_TRUE(DebugService::IsForceUpdateMaster());
    EXPECT_TRUE(DebugService::IsMasterEveryTimeUpdate());
    // The simulated platform just records the request to quit, which lets the test go on and
    // inspect the stored switches.
    EXPECT_TRUE(Sdk::Services::Simulated<Sdk::SimulatedPlatform>().QuitRequested());
}

TEST_F(DebugMenuTest, FooterBannerToggleShowsAndHidesTheSameUnit) {
    StartMenu();
    auto& ads = Sdk::Services::Simulated<Sdk::SimulatedAdMediation>();
    // The delays must be zero before InitSdk, so that neither the start of the SDK nor the loading
    // of a banner holds up the checks.
    ads.Controls().InitDelay = ads.Controls().LoadDelay = 0.0;
    AdService::I().InitSdk({});
    ASSERT_TRUE(H().RunUntil([] { return AdService::I().IsMaxInitialized; }, 5.0));
    auto* page = OpenPage("広告");
    ASSERT_NE(page, nullptr);
    auto* row = dynamic_cast<DebugMenu::ToggleItem*>(Row(*page, "フッターバナーを表示・非表示"));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->_toggle.Get()->IsOn());
    const auto& banner = GlobalSdkId::MaxBannerId();
    // The toggle starts on, so the first tap hides the banner. Going round twice shows that a
    // hidden banner can be brought back.
    for (bool expectShown : {false, true, false, true}) {
        RunSeconds(0.4);
        Tap(row->_btn);
        H().RunFrames(2);
        EXPECT_EQ(row->_toggle.Get()->IsOn(), expectShown);
        EXPECT_EQ(ads.IsBannerShown(banner), expectShown);
    }
    EXPECT_EQ(ads.Log().Count("ShowMRec"), 0) << "the rectangle unit was shown";
}

TEST_F(DebugMenuTest, MenuFrameScreenshot) {
    StartMenu();
    Presenter().Show();
    H().RunFrames(1);
    Shot("debug_menu.png");
}

using DebugMenuDeathTest = DebugMenuTest;

// GoogleTest runs suites whose names end in DeathTest before the others, which is what the alias
// above is for.
TEST_F(DebugMenuDeathTest, ForcedCrashAborts) {
    StartMenu();
    auto* page = OpenPage("エラーテスト");
    ASSERT_NE(page, nullptr);
    auto* row = Row(*page, "ネイティブクラッシュ");
    ASSERT_NE(row, nullptr);
    RunSeconds(0.4);
    // The tap runs in a child process, so the abort ends that process and not the test run. The
    // wait and the row lookup are done beforehand, leaving the tap as the only statement under
    // test.
    EXPECT_EXIT(Tap(row->_btn), testing::KilledBySignal(SIGABRT), "");
}

TEST_F(DebugMenuTest, DataDeletionLeavesAFirstStart) {
    // The deleted state is not tied to the fixture's objects, so it is cleared here in case an
    // earlier test left it set.
    PlayerDataDeletion::ResetForTests();
    StartMenu();
    PlayerService::I().Init();
    // The value after the restart is expected to be "0". It must differ now, or that later check
    // would prove nothing.
    ASSERT_NE(PlayerService::I().MasterEnv(), "0");
    WalletService::I().AddCoin(700);
    BoosterService::I().Add(BoosterType::Bomb, 4);
    NormalStageService::I().Debug_SetNormalStageTotalCount(30);
    // With a manager marked as initialized in the scene, the pause further down meets a game that
    // counts as fully started.
    auto* manager = Engine::GameObject::Create("KelGameManager")->AddComponent<KelGameManager>();
    manager->IsInitialized = true;

    auto* page = OpenPage("設定");
    ASSERT_NE(page, nullptr);
    RunSeconds(0.4);
    Tap(Row(*page, "データ削除")->_btn);
    EXPECT_TRUE(PlayerDataDeletion::IsDeleted());
    EXPECT_TRUE(Sdk::Services::Simulated<Sdk::SimulatedPlatform>().QuitRequested());
    // The app going to the background on its way out writes nothing back.
    H().Runtime().SetPaused(true);
    H().RunFrames(1);

    // A newly started app would not have the deleted state set, so it is cleared before the
    // restart that stands for one.
    PlayerDataDeletion::ResetForTests();
    Restart();
    InitDatabase();
    EXPECT_EQ(PlayerService::I().MasterEnv(), "0") << "not a first start";
    // The services load again from the reopened database. Had the pause written anything back, the
    // 700 coins, 4 bombs or 30 stages would return here.
    WalletService::I().Init();
    BoosterService::I().Init();
    EXPECT_EQ(WalletService::I().Coin.Value(), 0);
    EXPECT_EQ(BoosterService::I().GetCount(BoosterType::Bomb), 0);
    EXPECT_LE(NormalStageService::I().TotalCount(), 1);
}

} // namespace
