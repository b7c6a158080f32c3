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
    void Init(const std::string& title, const std::string& url) {
        _url = url;
        if (auto* text = _btnText.Get())
            text->SetText(title);
        if (auto* btn = _linkBtn.Get())
            btn->OnClickAsObservable()
                .ThrottleFirst(InputInterval)
                .Subscribe([this](const Engine::Unit&) { Engine::Runtime::Current().App().OpenURL(_url); })
                .AddTo(this);
    }
};

void BuildPartnerLinkCell(Engine::GameObject& root) {
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({440.0f, 48.0f});
    auto* btn = Engine::UiFactory::CreateButton("LinkBtn", &root.GetTransform(), "", {440.0f, 48.0f},
                                                PopupStyle::No, Engine::Colors::White);
    auto* cell = root.AddComponent<PartnerLinkCell>();
    cell->_linkBtn = Engine::RefOf(btn);
    cell->_btnText = Engine::RefOf(LabelOf(btn));
}

void BuildGDPRConfigPopup(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {540.0f, 640.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<GDPRConfigPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    AddPopupText(panel, "Title", 36.0f, {460.0f, 60.0f}, 260.0f)->SetText("Data sharing");
    AddPopupText(panel, "Description", 24.0f, {460.0f, 80.0f}, 190.0f)
        ->SetText("Share my data with our partners for personalised ads.");
    auto* content = Engine::UiFactory::CreateRect("Content", panel, {460.0f, 150.0f}, {0.0f, 70.0f});
    popup->_scrollViewContent = Engine::RefOf(&content->GetGameObject());

    auto* toggleBg = Engine::UiFactory::CreateImage("ShareToggle", panel, {90.0f, 50.0f}, PopupStyle::No,
                                                    {-150.0f, -60.0f});
    auto* toggle = toggleBg->GetGameObject().AddComponent<Engine::Toggle>();
    auto* check =
        Engine::UiFactory::CreateImage("Check", &toggleBg->GetTransform(), {70.0f, 36.0f}, PopupStyle::Yes);
    toggle->SetCheckGraphic(check);
    popup->_shareMyDataToggle = Engine::RefOf(toggle);
    AddPopupText(panel, "ShareLabel", 24.0f, {260.0f, 50.0f}, -60.0f)->SetText("Share my data");

    auto* disable = Engine::UiFactory::CreateImage("DisableImage", panel, {460.0f, 8.0f}, PopupStyle::Close,
                                                   {0.0f, -100.0f});
    popup->_disableImageObject = Engine::RefOf(&disable->GetGameObject());
    auto* del =
        Engine::UiFactory::CreateButton("DeleteAllMyDataBtn", panel, "Delete my data", {220.0f, 70.0f},
                                        PopupStyle::No, Engine::Colors::White, {-125.0f, -250.0f});
    popup->_deleteAllMyDataBtn = Engine::RefOf(del);
    popup->_deleteAllMyDataBtnText = Engine::RefOf(LabelOf(del));
    auto* yes = Engine::UiFactory::CreateButton("YesBtn", panel, "OK", {220.0f, 70.0f}, PopupStyle::Yes,
                                                Engine::Colors::White, {125.0f, -250.0f});
    popup->_yesBtn = Engine::RefOf(yes);
}

} // namespace

void GDPRConfigPopup::RegisterTemplates(Engine::Runtime& runtime) {
    auto& resources = runtime.GetResources();
    resources.RegisterTemplate(Engine::Resources::Join(ResourcesData::PopupPath, TemplatePath),
                               BuildGDPRConfigPopup);
    resources.RegisterTemplate(Engine::Resources::Join(ResourcesData::PopupPath, PartnerLinkCellPath),
                               BuildPartnerLinkCell);
}

void GDPRConfigPopup::Awake() {
    BasePopup::Awake();
    if (auto* toggle = _shareMyDataToggle.Get())
        toggle->SetIsOnWithoutNotify(PlayerService::I().IsShareMyData());
    Bind();
    auto* content = _scrollViewContent.Get();
    if (!content)
        return;
    auto& resources = Engine::Runtime::Current().GetResources();
    const std::string cellPath = Engine::Resources::Join(ResourcesData::PopupPath, PartnerLinkCellPath);
    float y = 50.0f;
    for (const auto& link : GDPRService::I().GetGDPRPartnerLinks()) {
        auto* cell = resources.Instantiate(cellPath, &content->GetTransform());
        if (!cell)
            break;
        if (auto* rect = cell->GetComponent<Engine::RectTransform>())
            rect->SetAnchoredPosition({0.0f, y});
        y -= 54.0f;
        if (auto* c = cell->GetComponent<PartnerLinkCell>())
            c->Init(link->Title, link->Url);
    }
}

void GDPRConfigPopup::Bind() {
    if (_bound)
        return;
    _bound = true;
    if (auto* yes = _yesBtn.Get()) {
        yes->OnClickAsObservable()
            .Subscribe([this](const Engine::Unit&) {
                if (_isOk)
                    return;
                _isOk = true;
                Hide();
                auto actions = YesEvent;
                for (auto& action : actions)
                    if (action)
                        action();
            })
            .AddTo(this);
    }
    if (auto* del = _deleteAllMyDataBtn.Get()) {
        del->OnClickAsObservable()
            .ThrottleFirst(InputInterval)
            .Subscribe([](const Engine::Unit&) {
                try {
                    GDPRService::I().OpenDeleteAllMyDataMailer();
                } catch (const std::exception& e) {
                    Engine::Log::Warning(std::string("the data-deletion mail could not be opened: ") +
                                         e.what());
                }
            })
            .AddTo(this);
    }
    if (auto* toggle = _shareMyDataToggle.Get()) {
        Engine::WeakRef<GDPRConfigPopup> self = Engine::RefOf(this);
        _toggleListener = toggle->OnValueChanged.AddListener([self](bool on) {
            if (auto* me = self.Get())
                me->ApplyShare(on);
        });
        ApplyShare(toggle->IsOn());
    }
}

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
