// The settings popup: where each button shows, the switches saved and applied at once, the version line, the
// pages and the support mail.
#include <string>

#include "app/popup/CommonPopup.h"
#include "app/popup/PopupManager.h"
#include "app/resource/KelAppVersion.h"
#include "app/sound/KelAudioManager.h"
#include "app/ui/GlobalUI.h"
#include "app/ui/Loading.h"
#include "data/service/PlayerOptionService.h"
#include "data/service/PlayerService.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sdk/Services.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "sdk/store/SimulatedStore.h"
#include "shop_services/settings/SettingPopup.h"
#include "tests/shop_ui/ShopUIFixture.h"

namespace {

// Follows the settings popup from opening to saved state, then the restore flow against a
// simulated store. Tests call StartIn before Open, because the zone and parameters decide which
// buttons appear. Switch states live in PlayerOptionService rather than in the popup, and Restart
// followed by InitDatabase stands for a new launch over the same saved data. RestoreResult builds
// on the same fixture and runs the restore once for each store outcome. Shown reads an expired
// button reference as not shown.
bool Shown(const Engine::WeakRef<Engine::Button>& b) {
    return b.Get() && b.Get()->GetGameObject().ActiveInHierarchy();
}

class Settings : public ShopUITest::ShopUIFixture {
protected:
    SettingPopup* Open(bool inGame) {
        auto* popup = PopupManager::I()->Create<SettingPopup>();
        EXPECT_NE(popup, nullptr);
        popup->Init(inGame);
        popup->Show();
        // The popup gets time to finish showing before its buttons are checked or pressed.
        RunSeconds(0.4);
        return popup;
    }
};

TEST_F(Settings, WhichButtonsShowByPlaceZoneAndParameters) {
    struct Case {
        const char* Zone;
        bool InGame;
        float ContactUs, DataSetting;
        bool Pages, Contact, Data, Quit;
    };
    // The contact and data buttons each need a European zone and their own parameter: Berlin with
    // 1 and 0 shows contact alone, while Tokyo with 1 and 1 shows neither. In the stage the pages,
    // contact and data buttons all go, even with both parameters at 1, and quit takes their place.
    const Case cases[] = {
        {"Europe/Berlin", false, 1, 0, true, true, false, false},
        {"Europe/Berlin", false, 0, 1, true, false, true, false},
        {"Asia/Tokyo", false, 1, 1, true, false, false, false},
        {"Europe/Berlin", true, 1, 1, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Zone) + (c.InGame ? " stage" : " home"));
        StartIn(c.Zone,
                {{"is_show_eu_contact_us_btn", c.ContactUs}, {"is_show_eu_data_setting_btn", c.DataSetting}});
        auto* popup = Open(c.InGame);
        EXPECT_EQ(Shown(popup->_termsOfUseBtn), c.Pages);
        EXPECT_EQ(Shown(popup->_privacyPolicyBtn), c.Pages);
        EXPECT_EQ(Shown(popup->_contactUsBtn), c.Contact);
        EXPECT_EQ(Shown(popup->_dataSettingBtn), c.Data);
        EXPECT_EQ(Shown(popup->_quitBtn), c.Quit);
        EXPECT_FALSE(Shown(popup->_restoreBtn)) << "restore is never offered here";
        // The next row gets its popup in a newly started game; the database has to be set up again
        // before StartIn runs.
        Restart();
        InitDatabase();
    }
}

TEST_F(Settings, MissingParametersHideTheEuropeanButtons) {
    // The zone is European but no parameters are passed, so a missing parameter must count as off.
    StartIn("Europe/Berlin");
    auto* popup = Open(false);
    EXPECT_FALSE(Shown(popup->_contactUsBtn));
    EXPECT_FALSE(Shown(popup->_dataSettingBtn));
}

TEST_F(Settings, TheVersionLineJoinsAppMasterAndEnvironment) {
    // An empty environment adds no trailing underscore.
    EXPECT_EQ(SettingPopup::AppInfoLine("1.2.0", 15, ""), "1.2.0_15");
    EXPECT_EQ(SettingPopup::AppInfoLine("1.2.0", 15, "b"), "1.2.0_15_b");
    StartIn("Asia/Tokyo");
    // The master version is set before the popup opens, so that its version line can show 15.
    PlayerService::I().SetGameVersion(15);
    auto* popup = Open(false);
    EXPECT_EQ(popup->_appInfoText.Get()->GetText(),
              SettingPopup::AppInfoLine(KelAppVersion::GetAppVersion(), 15,
                                        PlayerService::I().GetDisplayMasterEnv()));
    // Only the start of the line is fixed here, since the environment part after it may vary.
    EXPECT_EQ(popup->_appInfoText.Get()->GetText().rfind(KelAppVersion::GetAppVersion() + "_15", 0), 0u);
}

TEST_F(Settings, SoundAndVibrationAreSavedAndAppliedAtOnce) {
    StartIn("Asia/Tokyo");
    // The music must really be playing first, or the pause at the press could not be observed.
    auto* bgm = KelAudioManager::I()->BgmSource();
    bgm->SetClip(H().Runtime().GetSystem<Engine::AudioSystem>().LoadClip("SE/common_button"));
    bgm->SetLoop(true);
    bgm->Play();
    ASSERT_TRUE(bgm->IsPlaying());
    auto* popup = Open(false);
    EXPECT_EQ(popup->_soundBtnImg.Get()->GetColor(), Engine::Colors::Black);

    Tap(popup->_soundBtn);
    Tap(popup->_soundBtn); // within 0.3 s of the first: dropped
    EXPECT_FALSE(PlayerOptionService::I().Sound());
    EXPECT_TRUE(bgm->IsPaused()) << "the music pauses at the press";
    EXPECT_EQ(popup->_soundBtnImg.Get()->GetColor(), popup->_grayColor);
    // Running 0.35 s outlasts the 0.3 s guard before the next press.
    RunSeconds(0.35);
    Tap(popup->_vibeBtn);
    EXPECT_FALSE(PlayerOptionService::I().Vibe());
    EXPECT_EQ(popup->_vibeBtnImg.Get()->GetColor(), popup->_grayColor);
    // The vibration press must leave the sound switch as it was.
    EXPECT_EQ(popup->_soundBtnImg.Get()->GetColor(), popup->_grayColor);

    // Saved: the next start reads both off and the popup opens grey.
    Restart();
    InitDatabase();
    EXPECT_FALSE(PlayerOptionService::I().Sound());
    EXPECT_FALSE(PlayerOptionService::I().Vibe());
    StartIn("Asia/Tokyo");
    // The audio source is fetched again, because the pointer taken before the restart belongs to
    // the previous run.
    bgm = KelAudioManager::I()->BgmSource();
    bgm->SetClip(H().Runtime().GetSystem<Engine::AudioSystem>().LoadClip("SE/common_button"));
    bgm->SetLoop(true);
    bgm->Play();
    // Sound is off in the saved options, so the music is put into the paused state by hand; the
    // press below then has something to resume.
    bgm->Pause();
    popup = Open(false);
    EXPECT_EQ(popup->_soundBtnImg.Get()->GetColor(), popup->_grayColor);
    Tap(popup->_soundBtn);
    EXPECT_TRUE(PlayerOptionService::I().Sound());
    EXPECT_TRUE(bgm->IsPlaying()) << "the music resumes at the press";
    EXPECT_EQ(popup->_soundBtnImg.Get()->GetColor(), Engine::Colors::Black);
}

TEST_F(Settings, PagesSupportMailAndDataSettingPresses) {
    StartIn("Europe/Berlin", {{"is_show_eu_contact_us_btn", 1}, {"is_show_eu_data_setting_btn", 1}});
    auto* popup = Open(false);
    int dataSetting = 0;
    // AddTo ties the subscription to the popup's lifetime.
    popup->OnClickDataSetting().Subscribe([&](const Engine::Unit&) { ++dataSetting; }).AddTo(popup);
    Tap(popup->_termsOfUseBtn);
    RunSeconds(0.35);
    Tap(popup->_privacyPolicyBtn);
    RunSeconds(0.35);
    Tap(popup->_contactUsBtn);
    RunSeconds(0.35);
    // The sound setting is noted before the press, to show that the data-setting button changes
    // nothing but its own event.
    const bool sound = PlayerOptionService::I().Sound();
    Tap(popup->_dataSettingBtn);
    EXPECT_EQ(dataSetting, 1);
    EXPECT_EQ(PlayerOptionService::I().Sound(), sound);
    // The addresses arrive in press order: terms, privacy, mail. The data-setting press adds none,
    // so the count is 3.
    ASSERT_EQ(Opened().size(), 3u);
    EXPECT_EQ(Opened()[0].rfind("https://", 0), 0u);
    EXPECT_EQ(Opened()[1].rfind("https://", 0), 0u);
    EXPECT_EQ(Opened()[2].rfind("mailto:support@ballrope.example?subject=Help%20%26%20support&body=", 0), 0u)
        << Opened()[2];
    EXPECT_NE(popup, nullptr);
    EXPECT_TRUE(popup->GetGameObject().ActiveInHierarchy()) << "the popup stays open";
}

TEST_F(Settings, TheRestoreFlowEndsInAResultPopupWhoseButtonClosesIt) {
    StartIn("Asia/Tokyo");
    SettingPopup::Restore();
    CommonPopup* result = nullptr;
    // The condition also stores what it finds, so result is set once RunUntil succeeds; the limit
    // is 10 s.
    ASSERT_TRUE(H().RunUntil(
        [&] { return (result = H().Scenes().FindFirstObjectOfType<CommonPopup>()) != nullptr; }, 10.0));
    EXPECT_EQ(result->_title.Get()->GetText(), "Restore");
    const std::string said = result->_description.Get()->GetText();
    // Either outcome is accepted here; RestoreResult below pins each one to a store answer.
    EXPECT_TRUE(said == "Restore Completed" || said == "Restore Failed") << said;
    EXPECT_EQ(result->_yesTxt.Get()->GetText(), "Close");
    EXPECT_FALSE(Ui().Loading()->IsShow()) << "the busy overlay went";
    RunSeconds(0.4);
    // The popup is gone after the tap, so its end is read through a weak reference.
    Engine::WeakRef<CommonPopup> ref = Engine::RefOf(result);
    Tap(result->_yesBtn);
    RunSeconds(0.4);
    EXPECT_EQ(ref.Get(), nullptr);
}

} // namespace

namespace {

struct RestoreCase {
    Sdk::ConnectOutcome Connect;
    std::string Said;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// RestoreCase; failures then print the text instead of raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) {
    *os << c.Said;
}

// WithParamInterface adds GetParam to the existing fixture, so Open and the start-up helpers need
// no second copy.
class RestoreResult : public Settings, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(RestoreResult, TheBusyOverlayStaysUntilTheStoreAnswersThenTheResultShows) {
    // One product on sale, so that the store has something to connect for.
    ExtraTables = nlohmann::json::parse(
        R"({"iap_product": [["id","iap_id","product_type","product_id"], [], [1,1,"Consumable","coins"]]})");
    StartIn("Asia/Tokyo");
    Sdk::CatalogueEntry coins;
    coins.StoreId = "coins";
    coins.Price = "1.99";
    coins.Currency = "USD";
    Sdk::Services::Simulated<Sdk::SimulatedStore>().SetCatalogue({coins});
    auto& store = Sdk::Services::Simulated<Sdk::SimulatedStore>().Controls();
    // Service start-up takes no time and connecting takes 0.5 s, so the check at 0.2 s falls while
    // the store is still connecting: the overlay is up and no result popup exists yet.
    store.ServicesInitDelay = 0.0;
    store.Connect = GetParam().Connect;
    store.ConnectDelay = 0.5;
    SettingPopup::Restore();
    RunSeconds(0.2);
    EXPECT_TRUE(Ui().Loading()->IsShow()) << "busy while the store connects";
    EXPECT_EQ(H().Scenes().FindFirstObjectOfType<CommonPopup>(), nullptr);

    CommonPopup* result = nullptr;
    ASSERT_TRUE(H().RunUntil(
        [&] { return (result = H().Scenes().FindFirstObjectOfType<CommonPopup>()) != nullptr; }, 5.0));
    EXPECT_EQ(result->_title.Get()->GetText(), "Restore");
    EXPECT_EQ(result->_description.Get()->GetText(), GetParam().Said);
    EXPECT_FALSE(Ui().Loading()->IsShow()) << "the busy overlay went";
    RunSeconds(0.4);
    Tap(result->_yesBtn);
    RunSeconds(0.4);
    EXPECT_EQ(H().Scenes().FindFirstObjectOfType<CommonPopup>(), nullptr);
}

// GoogleTest allows only letters, digits and underscores in these names and wants them unique, so
// they come from the outcome and not from Said, which contains a space.
INSTANTIATE_TEST_SUITE_P(Store, RestoreResult,
                         ::testing::Values(RestoreCase{Sdk::ConnectOutcome::Ok, "Restore Completed"},
                                           RestoreCase{Sdk::ConnectOutcome::Fail, "Restore Failed"}),
                         [](const auto& info) {
                             return info.param.Connect == Sdk::ConnectOutcome::Ok ? "Connected"
                                                                                  : "ConnectionFails";
                         });

} // namespace
