/*
 * Builds and runs the terms-of-service popup, whose Start button can be pressed only while the
 * "agree to all" switch is on. The template builder creates the widgets and stores weak references
 * to them in the component; Awake then calls Bind, which connects the buttons and the switch
 * through those references. Confirming runs the YesEvent actions once, while the two link buttons
 * open web pages and leave the popup as it is.
 */
#include "shop_services/consent/ConfirmationOfTermsPopup.h"

#include "app/popup/PopupFrame.h"
#include "app/settings/GlobalWord.h"
#include "app/settings/ResourcesData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "outgame/sprite/SvgSpriteLibrary.h"
#include "shop_services/consent/ConfirmOnce.h"
#include "shop_services/consent/ConsentStyle.h"
#include "shop_services/consent/GDPRService.h"

namespace {

void BuildConfirmationOfTermsPopup(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {560.0f, 700.0f});
    // Confirming is the only way on.
    if (frame.CloseBtn)
        Engine::GameObject::Destroy(&frame.CloseBtn->GetGameObject());
    auto* panel = &frame.Panel->GetTransform();
    // The component is added before its widgets exist, and its references are filled in as they
    // are made. Bind skips a reference that is empty, so a widget not stored here simply stays
    // unconnected.
    auto* popup = root.AddComponent<ConfirmationOfTermsPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    SvgSpriteLibrary::CreateImage("Icon", panel, ConsentStyle::DocumentSprite, {84.0f, 84.0f},
                                  {0.0f, 280.0f});
    AddPopupText(panel, "Title", 38.0f, {480.0f, 56.0f}, 202.0f)->SetText("Terms of Service");
    auto* description = AddPopupText(panel, "Description", 24.0f, {500.0f, 70.0f}, 130.0f);
    popup->_description = Engine::RefOf(description);
    // Makes one link button; the two differ only in name, label and height. At 40 and -48 they are
    // 88 apart, which leaves a gap of 16 between buttons 72 high.
    auto row = [panel](const char* name, const char* label, float y) {
        auto* btn = Engine::UiFactory::CreateButton(name, panel, label, {440.0f, 72.0f}, ConsentStyle::Link,
                                                    Engine::Colors::White, {0.0f, y});
        if (auto* text = LabelOf(btn))
            text->SetFontSize(26.0f);
        return btn;
    };
    popup->_termsOfUseBtn = Engine::RefOf(row("TermsOfUseBtn", "Terms of Use", 40.0f));
    popup->_privacyPolicyUseBtn = Engine::RefOf(row("PrivacyPolicyBtn", "Privacy Policy", -48.0f));
    popup->_agreeAllToggle =
        Engine::RefOf(ConsentStyle::AddSwitch(panel, "AgreeAllToggle", "I agree to all", -140.0f));
    auto* yes = Engine::UiFactory::CreateButton("YesBtn", panel, "Start", {260.0f, 84.0f}, PopupStyle::Yes,
                                                Engine::Colors::White, {0.0f, -260.0f});
    popup->_yesBtn = Engine::RefOf(yes);
}

} // namespace

void ConfirmationOfTermsPopup::RegisterTemplate(Engine::Runtime& runtime) {
    runtime.GetResources().RegisterTemplate(Engine::Resources::Join(ResourcesData::PopupPath, TemplatePath),
                                            BuildConfirmationOfTermsPopup);
}

void ConfirmationOfTermsPopup::Awake() {
    BasePopup::Awake();
    Bind();
    // The builder leaves the description without text, so it is filled here from the settings.
    if (auto* text = _description.Get())
        text->SetText(GlobalWord::ConfirmationOfTermsPopupDescription);
}

void ConfirmationOfTermsPopup::Bind() {
    // A second pass would subscribe again, and one press on a link would then open its page twice.
    if (_bound)
        return;
    _bound = true;
    // The flag and the action list are passed by reference and read at the press, so actions added
    // to YesEvent after this point still run.
    if (auto* yes = _yesBtn.Get())
        BindConfirmOnce(*this, *yes, _isOk, YesEvent);
    // Takes the function that gives the address, not the address itself, so it is looked up at
    // each press. ThrottleFirst lets the first press through and ignores more within
    // InputInterval, which keeps a double tap from opening two pages.
    auto page = [this](const Engine::WeakRef<Engine::Button>& button, const std::string& (*url)()) {
        if (auto* b = button.Get())
            b->OnClickAsObservable()
                .ThrottleFirst(InputInterval)
                .Subscribe([url](const Engine::Unit&) { GDPRService::OpenWebPage(url()); })
                .AddTo(this);
    };
    page(_termsOfUseBtn, &GlobalWord::TermsURL);
    page(_privacyPolicyUseBtn, &GlobalWord::PrivacyPolicyURL);
    if (auto* toggle = _agreeAllToggle.Get()) {
        Engine::WeakRef<ConfirmationOfTermsPopup> self = Engine::RefOf(this);
        // The listener is kept so that OnDestroy can remove it; the weak reference covers a change
        // that arrives after the popup has gone.
        _toggleListener = toggle->OnValueChanged.AddListener([self](bool on) {
            if (auto* me = self.Get())
                me->ApplyAgree(on);
        });
        // The listener hears only changes, so the starting position has to be applied by hand;
        // otherwise the Start button would not match the switch until it was first moved.
        ApplyAgree(toggle->IsOn());
    }
}

// Works both ways: turning the switch off again disables the Start button.
void ConfirmationOfTermsPopup::ApplyAgree(bool on) {
    if (auto* yes = _yesBtn.Get())
        yes->SetInteractable(on);
}

void ConfirmationOfTermsPopup::OnDestroy() {
    // The switch may already be destroyed at this point, so it is reached through its weak
    // reference.
    if (auto* toggle = _agreeAllToggle.Get())
        toggle->OnValueChanged.RemoveListener(_toggleListener);
    BasePopup::OnDestroy();
}
