/*
 * Builds the settings popup in code and drives it. Build makes the widgets and hands weak
 * references to the popup component; Init then decides which buttons the current screen shows,
 * fills in the version line and has SetEvent wire the clicks. The sound and vibration icons are
 * painted from the player options, so the popup holds no switch state of its own. Restore works
 * without the popup instance and shows its outcome in a separate one.
 */
#include "shop_services/settings/SettingPopup.h"

#include "app/button/ObservableExtension.h"
#include "app/popup/CommonPopup.h"
#include "app/popup/PopupClassName.h"
#include "app/popup/PopupFrame.h"
#include "app/popup/PopupManager.h"
#include "app/resource/KelAppVersion.h"
#include "app/settings/GlobalWord.h"
#include "app/settings/ResourcesData.h"
#include "app/ui/GlobalUI.h"
#include "app/ui/Loading.h"
#include "data/service/ParameterService.h"
#include "data/service/PlayerOptionService.h"
#include "data/service/PlayerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/sprite/SvgSpriteLibrary.h"
#include "shop_services/consent/GDPRService.h"
#include "shop_services/purchase/PurchaseService.h"

namespace {
// A reference that is unset or whose button is gone is skipped, so Init needs no check of its own.
void SetShown(const Engine::WeakRef<Engine::Button>& button, bool shown) {
    if (auto* b = button.Get())
        b->GetGameObject().SetActive(shown);
}
} // namespace

// Version "1.2.0", master 35 and env "dev" give "1.2.0_35_dev"; an empty env gives "1.2.0_35",
// without a trailing underscore.
std::string SettingPopup::AppInfoLine(const std::string& appVersion, int masterVersion,
                                      const std::string& env) {
    std::string line = appVersion + "_" + std::to_string(masterVersion);
    if (!env.empty())
        line += "_" + env;
    return line;
}

void SettingPopup::Init(bool isInGame) {
    PaintIcons();
    SetShown(_termsOfUseBtn, !isInGame);
    SetShown(_privacyPolicyBtn, !isInGame);
    // Each EU button needs three things at once: a screen outside the stage, a GDPR time zone and
    // its own parameter. In the stage the && stops before the time zone is asked for.
    const bool euZone = !isInGame && GDPRService::I().IsGDPRTimeZone();
    auto& params = ParameterService::I();
    SetShown(_contactUsBtn, euZone && params.GetBool("is_show_eu_contact_us_btn"));
    SetShown(_dataSettingBtn, euZone && params.GetBool("is_show_eu_data_setting_btn"));
    if (auto* text = _appInfoText.Get())
        text->SetText(AppInfoLine(KelAppVersion::GetAppVersion(), PlayerService::I().GameVersion(),
                                  PlayerService::I().GetDisplayMasterEnv()));
    // Restore and Data Settings are both built at y -230, so showing this one as well would make
    // them overlap.
    SetShown(_restoreBtn, false);
    SetShown(_quitBtn, isInGame);
    Bind();
    SetEvent();
}

// Reads both options afresh, so it serves the first display and every later switch alike: black
// for on, _grayColor for off.
void SettingPopup::PaintIcons() {
    auto& options = PlayerOptionService::I();
    if (auto* img = _soundBtnImg.Get())
        img->SetColor(options.Sound() ? Engine::Colors::Black : _grayColor);
    if (auto* img = _vibeBtnImg.Get())
        img->SetColor(options.Vibe() ? Engine::Colors::Black : _grayColor);
}

void SettingPopup::SetEvent() {
    BasePopup::SetEvent();
    // AddTo ties each subscription to the popup, which matters because several handlers capture
    // `this`. A button that is not there is passed over.
    auto wire = [this](const Engine::WeakRef<Engine::Button>& button, std::function<void()> action) {
        if (auto* b = button.Get())
            ObservableExtension::SubscribeAsBtn(*b, std::move(action)).AddTo(this);
    };
    wire(_soundBtn, [this] {
        // Switch first, then paint: PaintIcons reads the option back, and the other order would
        // show the old state.
        PlayerOptionService::I().SwitchEnableSound();
        PaintIcons();
    });
    wire(_vibeBtn, [this] {
        PlayerOptionService::I().SwitchEnableVibe();
        PaintIcons();
    });
    wire(_termsOfUseBtn, [] { GDPRService::OpenWebPage(GlobalWord::TermsURL()); });
    wire(_privacyPolicyBtn, [] { GDPRService::OpenWebPage(GlobalWord::PrivacyPolicyURL()); });
    wire(_contactUsBtn, [] { GDPRService::I().OpenContactUsMailer(); });
    // The popup only reports this click; what opens is up to the subscribers of
    // OnClickDataSetting.
    wire(_dataSettingBtn, [this] { _onClickDataSetting.OnNext(Engine::Unit{}); });
    wire(_restoreBtn, [] { Restore(); });
}

void SettingPopup::Restore() {
    auto* ui = GlobalUI::I();
    if (auto* loading = ui ? ui->Loading() : nullptr)
        loading->Show();
    // The answer may come after this popup has gone: it reaches only the kept UI.
    auto done = [](bool ok) {
        auto* globalUi = GlobalUI::I();
        if (auto* loading = globalUi ? globalUi->Loading() : nullptr)
            loading->Hide();
        // The overlay is hidden before this point, so it is lifted even when no result popup can
        // be created and the lambda returns early.
        auto* manager = PopupManager::I();
        auto* popup = manager ? manager->Create<CommonPopup>("", true) : nullptr;
        if (!popup)
            return;
        // The click handler reaches the popup through a weak reference, so it does nothing if the
        // popup is already gone.
        Engine::WeakRef<CommonPopup> ref = Engine::RefOf(popup);
        popup->Init(RestoreTitle, ok ? RestoreCompleted : RestoreFailed, RestoreClose);
        popup->OnYes()
            .Subscribe([ref](const Engine::Unit&) {
                if (auto* p = ref.Get())
                    p->Hide();
            })
            .AddTo(popup);
        popup->Show();
    };
    // Both outcomes share one lambda. The failure code is dropped, since the popup shows the same
    // text for every failure.
    PurchaseService::I().RestorePurchases([done] { done(true); }, [done](int) { done(false); });
}

// Without a quit button the caller gets a stream that never fires, so it can subscribe without a
// null check.
Engine::Rx::Observable<Engine::Unit> SettingPopup::OnClickQuit() {
    if (auto* b = _quitBtn.Get())
        return b->OnClickAsObservable();
    return _never.AsObservable();
}

void SettingPopup::OnDestroy() {
    // Completed before the base class cleans up, so subscribers learn that no further click will
    // come.
    _onClickDataSetting.OnCompleted();
    BasePopup::OnDestroy();
}

namespace {
struct SettingStyle {
    static inline const Engine::Color ToggleBack{0.90f, 0.92f, 0.95f, 1.0f};
};

// Rows are 70 high and Build sets the four link rows 80 apart (10, -70, -150, -230), which leaves
// a gap of 10 between them.
Engine::Button* Row(Engine::Transform* panel, const char* name, const std::string& label, float y,
                    const Engine::Color& colour) {
    return Engine::UiFactory::CreateButton(name, panel, label, {380.0f, 70.0f}, colour, Engine::Colors::White,
                                           {0.0f, y});
}

// Gives back two things because Build needs both: the icon, to be recoloured, as the return value,
// and the button, to be wired, through the reference parameter.
Engine::Image* Toggle(Engine::Transform* panel, const char* name, const char* sprite, const char* label,
                      float x, Engine::Button*& button) {
    button = Engine::UiFactory::CreateButton(name, panel, "", {150.0f, 150.0f}, SettingStyle::ToggleBack,
                                             PopupStyle::Ink, {x, 170.0f});
    auto* icon = SvgSpriteLibrary::CreateImage("Icon", &button->GetTransform(),
                                               std::string("Sprites/Setting/") + sprite, {80.0f, 80.0f},
                                               {0.0f, 14.0f});
    // Only a starting colour; PaintIcons sets the one that fits the option when Init runs.
    icon->SetColor(Engine::Colors::Black);
    // The icon lies on top of the button; kept out of raycasts, it leaves the click to the button
    // beneath.
    icon->RaycastTarget = false;
    auto* text = Engine::UiFactory::CreateText("Label", &button->GetTransform(), label, 22.0f,
                                               {150.0f, 30.0f}, PopupStyle::Ink);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->GetRectTransform()->SetAnchoredPosition({0.0f, -55.0f});
    return icon;
}

// Creates every button, including those that a given screen does not show: Init hides them later
// and relies on the references set here.
void Build(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {500.0f, 720.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<SettingPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);
    AddPopupText(panel, "Title", 40.0f, {400.0f, 60.0f}, 300.0f)->SetText("Settings");
    Engine::Button* sound = nullptr;
    Engine::Button* vibe = nullptr;
    popup->_soundBtnImg = Engine::RefOf(Toggle(panel, "SoundBtn", "sound", "Sound", -90.0f, sound));
    popup->_vibeBtnImg = Engine::RefOf(Toggle(panel, "VibeBtn", "vibration", "Vibration", 90.0f, vibe));
    popup->_soundBtn = Engine::RefOf(sound);
    popup->_vibeBtn = Engine::RefOf(vibe);
    popup->_termsOfUseBtn = Engine::RefOf(Row(panel, "TermsOfUseBtn", "Terms of Use", 10.0f, PopupStyle::No));
    popup->_privacyPolicyBtn =
        Engine::RefOf(Row(panel, "PrivacyPolicyBtn", "Privacy Policy", -70.0f, PopupStyle::No));
    popup->_contactUsBtn = Engine::RefOf(Row(panel, "ContactUsBtn", "Contact Us", -150.0f, PopupStyle::No));
    popup->_dataSettingBtn =
        Engine::RefOf(Row(panel, "DataSettingBtn", "Data Settings", -230.0f, PopupStyle::No));
    popup->_restoreBtn = Engine::RefOf(Row(panel, "RestoreBtn", "Restore", -230.0f, PopupStyle::No));
    // At y -40 this overlaps the link rows at 10 and -70. That works because Init shows the quit
    // button only in the stage, where both links are hidden.
    popup->_quitBtn = Engine::RefOf(Row(panel, "QuitBtn", "Quit Level", -40.0f, PopupStyle::Close));
    popup->_appInfoText = Engine::RefOf(AddPopupText(panel, "AppInfo", 20.0f, {400.0f, 30.0f}, -320.0f));
}
} // namespace

void SettingPopup::RegisterTemplate(Engine::Runtime& runtime) {
    runtime.GetResources().RegisterTemplate(
        Engine::Resources::Join(ResourcesData::PopupPath, PopupClassName<SettingPopup>()), Build);
}
