// Phone-sized frames of the privacy and settings popups over a scene, saved under build/screenshots, with
// their texts inside their boxes and every button a finger's height.
#include "app/popup/PopupManager.h"
#include "data/service/PlayerService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "shop_services/consent/ConfirmationOfTermsPopup.h"
#include "shop_services/consent/GDPRConfigPopup.h"
#include "shop_services/settings/SettingPopup.h"
#include "tests/shop_ui/ShopUIFixture.h"

namespace {

// Opens each popup over a painted backdrop on a 1080 by 1920 screen, saves a picture and checks
// its layout. The tests share one order: StartIn, Scene, then create, Init, Show and a 0.4 s run
// so the popup has settled. Shot and ExpectTidy go in pairs, repeated after each change of state,
// because the layout check covers only what is displayed at that moment.
class Shots : public ShopUITest::ShopUIFixture {
protected:
    Shots() { UseScreen(1080, 1920); }
    void Scene(const char* label) {
        auto* canvas = Engine::UiFactory::CreateCanvas("Scene", 0, {640.0f, 1136.0f});
        auto* bg = Engine::UiFactory::CreateBlocker("Background", &canvas->GetTransform());
        // Alpha 1.0 makes the backdrop opaque, so nothing behind it shows in the pictures.
        bg->SetColor({0.55f, 0.78f, 0.93f, 1.0f});
        auto* text = Engine::UiFactory::CreateText("Label", &canvas->GetTransform(), label, 56.0f,
                                                   {500.0f, 80.0f}, Engine::Colors::White);
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->GetRectTransform()->SetAnchoredPosition({0.0f, -480.0f});
    }
};

TEST_F(Shots, ConsentPopupWithSharingOff) {
    StartIn("Europe/Berlin");
    PlayerService::I().SetShareMyData(false);
    Scene("Loading");
    auto* popup = PopupManager::I()->Create<GDPRConfigPopup>(GDPRConfigPopup::TemplatePath, true);
    popup->Init();
    popup->Show();
    RunSeconds(0.4);
    Shot("consent_popup_off.png");
    ExpectTidy(&popup->GetGameObject());
    // The same popup is reused for the sharing-on picture, where the confirm button appears.
    Tap(popup->_shareMyDataToggle);
    Shot("consent_popup_on.png");
    ExpectTidy(&popup->GetGameObject());
}

TEST_F(Shots, TermsPopup) {
    StartIn("Europe/Berlin");
    Scene("Loading");
    auto* popup =
        PopupManager::I()->Create<ConfirmationOfTermsPopup>(ConfirmationOfTermsPopup::TemplatePath, true);
    popup->Init();
    popup->Show();
    RunSeconds(0.4);
    // Agreeing first means the picture shows the confirm button enabled.
    Tap(popup->_agreeAllToggle);
    Shot("terms_popup.png");
    ExpectTidy(&popup->GetGameObject());
}

TEST_F(Shots, SettingsPopupAtHomeAndInTheStage) {
    // The contact and data buttons need both a European zone and their parameter at 1 to appear in
    // the home picture.
    StartIn("Europe/Berlin", {{"is_show_eu_contact_us_btn", 1}, {"is_show_eu_data_setting_btn", 1}});
    Scene("Home");
    auto* popup = PopupManager::I()->Create<SettingPopup>();
    popup->Init(false);
    popup->Show();
    RunSeconds(0.4);
    // Vibration is switched off so that one picture shows a grey switch beside a normal one.
    Tap(popup->_vibeBtn);
    Shot("settings_popup_home.png");
    ExpectTidy(&popup->GetGameObject());
    // The home popup is hidden and given time to leave before the stage version opens.
    popup->Hide();
    RunSeconds(0.4);

    auto* stage = PopupManager::I()->Create<SettingPopup>();
    stage->Init(true);
    stage->Show();
    RunSeconds(0.4);
    Shot("settings_popup_stage.png");
    ExpectTidy(&stage->GetGameObject());
}

} // namespace
