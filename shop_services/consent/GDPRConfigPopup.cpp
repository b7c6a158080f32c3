/*
 * Builds the data-sharing popup and its partner link rows as templates, and runs the popup on top
 * of them. The build functions store weak references to the controls they create; Awake and Bind
 * work through those references and skip a control that is gone. Awake shows the saved flag on the
 * switch, binds the controls, then adds the link rows. Each switch change ends in ApplyShare,
 * which saves the flag and sets which buttons can be used. RegisterTemplates has to run before the
 * popup is instantiated, since Awake looks the link rows up by path.
 */
#include "shop_services/consent/GDPRConfigPopup.h"

#include "app/popup/PopupFrame.h"
#include "app/settings/ResourcesData.h"
#include "data/model/DBModel.h"
#include "data/service/PlayerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "outgame/sprite/SvgSpriteLibrary.h"
#include "shop_services/consent/ConfirmOnce.h"
#include "shop_services/consent/ConfirmationOfTermsPopup.h"
#include "shop_services/consent/ConsentStyle.h"
#include "shop_services/consent/GDPRService.h"

namespace {

const std::string PartnerLinkCellPath = "GDPR/PartnerLinkCell";

// One partner link: a press (0.5 s guard) opens its page.
class PartnerLinkCell : public Engine::Component {
public:
    Engine::WeakRef<Engine::Button> _linkBtn;
    Engine::WeakRef<Engine::Text> _btnText;
    std::string _url;
    float InputInterval = 0.5f;
    // Call this once per cell, because each call adds another subscription. The subscription is
    // tied to the cell through AddTo, which is why it can capture the bare pointer. The address is
    // read from the member at press time, and GDPRService::OpenWebPage decides then whether it is
    // opened.
    void Init(const std::string& title, const std::string& url) {
        _url = url;
        if (auto* text = _btnText.Get())
            text->SetText(title);
        if (auto* btn = _linkBtn.Get())
            btn->OnClickAsObservable()
                .ThrottleFirst(InputInterval)
                .Subscribe([this](const Engine::Unit&) { GDPRService::OpenWebPage(_url); })
                .AddTo(this);
    }
};

// Link rows are 60 canvas units high, about 100 pixels on a 1080 x 1920 phone.
constexpr glm::vec2 LinkCellSize{480.0f, 60.0f};
// With rows 60 high, a step of 70 leaves a gap of 10 between them.
constexpr float LinkCellStep = 70.0f;

void BuildPartnerLinkCell(Engine::GameObject& root) {
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(LinkCellSize);
    // The label starts empty; Init writes the link's title into it once the cell is instantiated.
    auto* btn = Engine::UiFactory::CreateButton("LinkBtn", &root.GetTransform(), "", LinkCellSize,
                                                ConsentStyle::Link, Engine::Colors::White);
    if (auto* label = LabelOf(btn))
        label->SetFontSize(24.0f);
    auto* cell = root.AddComponent<PartnerLinkCell>();
    cell->_linkBtn = Engine::RefOf(btn);
    cell->_btnText = Engine::RefOf(LabelOf(btn));
}

void BuildGDPRConfigPopup(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {560.0f, 820.0f});
    // No way out but the confirm button: the boot waits on it.
    if (frame.CloseBtn)
        Engine::GameObject::Destroy(&frame.CloseBtn->GetGameObject());
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<GDPRConfigPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    SvgSpriteLibrary::CreateImage("Icon", panel, ConsentStyle::ShieldSprite, {84.0f, 84.0f}, {0.0f, 340.0f});
    AddPopupText(panel, "Title", 38.0f, {480.0f, 56.0f}, 262.0f)->SetText("Data sharing");
    AddPopupText(panel, "Description", 22.0f, {500.0f, 40.0f}, 212.0f)
        ->SetText("We share data with these partners:");
    auto* content = Engine::UiFactory::CreateRect("Content", panel, {500.0f, 220.0f}, {0.0f, 80.0f});
    popup->_scrollViewContent = Engine::RefOf(&content->GetGameObject());

    auto* toggle = ConsentStyle::AddSwitch(panel, "ShareToggle", "Share my data", -96.0f);
    popup->_shareMyDataToggle = Engine::RefOf(toggle);

    auto* disable = Engine::UiFactory::CreateImage("DisableImage", panel, {480.0f, 56.0f},
                                                   ConsentStyle::OffNote, {0.0f, -176.0f});
    // The note is there to be read, so it does not catch presses.
    disable->RaycastTarget = false;
    auto* note = Engine::UiFactory::CreateText("Text", &disable->GetTransform(), "Sharing is off", 22.0f,
                                               {460.0f, 48.0f}, PopupStyle::Ink);
    note->SetAlignment(Engine::TextAnchor::MiddleCenter);
    popup->_disableImageObject = Engine::RefOf(&disable->GetGameObject());
    auto* del =
        Engine::UiFactory::CreateButton("DeleteAllMyDataBtn", panel, "Delete my data", {230.0f, 84.0f},
                                        PopupStyle::No, Engine::Colors::White, {-128.0f, -310.0f});
    if (auto* label = LabelOf(del))
        label->SetFontSize(26.0f);
    popup->_deleteAllMyDataBtn = Engine::RefOf(del);
    popup->_deleteAllMyDataBtnText = Engine::RefOf(LabelOf(del));
    auto* yes = Engine::UiFactory::CreateButton("YesBtn", panel, "OK", {230.0f, 84.0f}, PopupStyle::Yes,
                                                Engine::Colors::White, {128.0f, -310.0f});
    popup->_yesBtn = Engine::RefOf(yes);
}

} // namespace

void GDPRConfigPopup::RegisterTemplates(Engine::Runtime& runtime) {
    auto& resources = runtime.GetResources();
    resources.RegisterTemplate(Engine::Resources::Join(ResourcesData::PopupPath, TemplatePath),
                               BuildGDPRConfigPopup);
    resources.RegisterTemplate(Engine::Resources::Join(ResourcesData::PopupPath, PartnerLinkCellPath),
                               BuildPartnerLinkCell);
    // The terms popup is registered here as well, so this one call covers both popups and the link
    // cell.
    ConfirmationOfTermsPopup::RegisterTemplate(runtime);
}

void GDPRConfigPopup::Awake() {
    BasePopup::Awake();
    // The saved flag has to be on the switch before Bind runs: Bind ends by passing the switch's
    // state to ApplyShare, which writes it to the player. In the other order the template's state
    // would overwrite the player's choice. No event is needed here, as Bind applies the state
    // itself.
    if (auto* toggle = _shareMyDataToggle.Get())
        toggle->SetIsOnWithoutNotify(PlayerService::I().IsShareMyData());
    Bind();
    auto* content = _scrollViewContent.Get();
    if (!content)
        return;
    auto& resources = Engine::Runtime::Current().GetResources();
    const std::string cellPath = Engine::Resources::Join(ResourcesData::PopupPath, PartnerLinkCellPath);
    // Rows run downwards from 80 in steps of 70, so the first three links sit at 80, 10 and -60.
    float y = 80.0f;
    for (const auto& link : GDPRService::I().GetGDPRPartnerLinks()) {
        auto* cell = resources.Instantiate(cellPath, &content->GetTransform());
        // Each row uses the same template path, so one that cannot be made ends the loop instead
        // of being tried again for the next link.
        if (!cell)
            break;
        if (auto* rect = cell->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({0.0f, y});
        y -= LinkCellStep;
        if (auto* c = cell->GetComponent<PartnerLinkCell>())
            c->Init(link->Title, link->Url);
    }
}

void GDPRConfigPopup::Bind() {
    // A second call would subscribe the buttons again and add a second toggle listener, whose id
    // would replace the first one and leave that listener impossible to remove.
    if (_bound)
        return;
    _bound = true;
    if (auto* yes = _yesBtn.Get())
        BindConfirmOnce(*this, *yes, _isOk, YesEvent);
    if (auto* del = _deleteAllMyDataBtn.Get()) {
        del->OnClickAsObservable()
            .ThrottleFirst(InputInterval)
            .Subscribe([](const Engine::Unit&) { GDPRService::I().OpenDeleteAllMyDataMailer(); })
            .AddTo(this);
    }
    if (auto* toggle = _shareMyDataToggle.Get()) {
        // The listener stays on the toggle until OnDestroy removes it, so it holds a weak
        // reference and does nothing once the popup is gone.
        Engine::WeakRef<GDPRConfigPopup> self = Engine::RefOf(this);
        _toggleListener = toggle->OnValueChanged.AddListener([self](bool on) {
            if (auto* me = self.Get())
                me->ApplyShare(on);
        });
        // Brings the buttons and the note in line with the switch straight away; otherwise they
        // would keep the template's state until the player first moves it.
        ApplyShare(toggle->IsOn());
    }
}

// The two buttons are opposites. With sharing on, the confirm button is shown, the note is hidden
// and deletion cannot be pressed. With sharing off, the confirm button disappears, the note shows
// and deletion can be pressed, so the popup cannot be confirmed in that state.
void GDPRConfigPopup::ApplyShare(bool on) {
    PlayerService::I().SetShareMyData(on);
    if (auto* yes = _yesBtn.Get())
        yes->GetGameObject().SetActive(on);
    if (auto* disable = _disableImageObject.Get())
        disable->SetActive(!on);
    if (auto* del = _deleteAllMyDataBtn.Get())
        del->SetInteractable(!on);
}

void GDPRConfigPopup::OnDestroy() {
    if (auto* toggle = _shareMyDataToggle.Get())
        toggle->OnValueChanged.RemoveListener(_toggleListener);
    BasePopup::OnDestroy();
}
