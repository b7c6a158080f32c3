/*
 * Runs the shop popups and builds the object trees they and the shop cells are made of. Register
 * ties template paths to the build functions; a build function creates the parts and stores weak
 * references to them in the components, and the Init methods fill those parts with data later.
 * Bought rewards arrive as a PurchaseShopApplyMessage, which ShopVM either passes on at once as an
 * ItemApplyMessage or holds back until the result popup is hidden.
 */
#include "shop_services/shop_ui/ShopPopups.h"

#include "app/popup/PopupClassName.h"
#include "app/popup/PopupFrame.h"
#include "app/popup/PopupManager.h"
#include "app/settings/ResourcesData.h"
#include "app/settings/TemplatePath.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/rx/MessageBroker.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/item/ItemApplyMessage.h"
#include "outgame/sprite/SvgSpriteLibrary.h"
#include "shop_services/shop/PurchaseShopApplyMessage.h"
#include "shop_services/shop_ui/ShopCellView.h"
#include "shop_services/shop_ui/ShopScrollVM.h"
#include "shop_services/shop_ui/ShopScrollView.h"

// The view model and the list share one model. The list comes last because its call moves the
// pointer away.
void ShopPopup::Init(std::shared_ptr<ShopModel> model) {
    if (auto* vm = _shopVM.Get())
        vm->Init(model);
    if (auto* scroll = _shopScroll.Get())
        scroll->Init(std::move(model));
    BasePopup::Init();
}

void ShopNoAdsPopup::Init(const ShopData& data) {
    _data = data;
    if (auto* view = _view.Get())
        view->Init(data);
    BasePopup::Init();
}

// Callers can subscribe without checking for a button: when the view or its button is missing they
// get the observable of _never instead.
Engine::Rx::Observable<Engine::Unit> ShopNoAdsPopup::OnClickBuy() {
    auto* view = _view.Get();
    if (auto* btn = view ? view->Btn() : nullptr)
        return btn->OnClickAsObservable();
    return _never.AsObservable();
}

// True titles the popup as a purchase, false as a restore.
void ShopConfirmPurchaseResultPopup::Init(bool isPurcase) {
    if (auto* title = _titleText.Get())
        title->SetText(isPurcase ? "Purchase Successful" : "Restore Successful");
    BasePopup::Init();
}

void ShopConfirmPurchaseResultPopup::SetEvent() {
    BasePopup::SetEvent();
    if (auto* ok = _okBtn.Get())
        ok->OnClickAsObservable()
            .Subscribe([this](const Engine::Unit&) {
                // A click while IsPlaying is set does nothing, so OK has to be pressed again
                // afterwards.
                if (!IsPlaying)
                    Hide();
            })
            .AddTo(this);
}

// BuildShopPopup leaves _scroll unset, so there the first step is skipped and ShopPopup::Init
// fills the list. Setting both would initialise the same list twice.
void ShopVM::Init(std::shared_ptr<ShopModel> model) {
    if (auto* scroll = _scroll.Get())
        scroll->Init(model);
    VM::Init(std::move(model));
}

// The subscription belongs to this component, so purchase messages are turned into rewards here
// only while it exists.
void ShopVM::SetEvent() {
    Engine::Rx::MessageBroker::Default()
        .Receive<PurchaseShopApplyMessage>()
        .Subscribe([this](const PurchaseShopApplyMessage& message) {
            if (message.IsShowConfirm)
                ShowConfirmPurchaseResultPopup(message.Rewards);
            else
                ApplyItem(message.Rewards);
        })
        .AddTo(this);
}

void ShopVM::ShowConfirmPurchaseResultPopup(const std::vector<ItemData>& rewards) {
    auto* manager = PopupManager::I();
    auto* popup = manager ? manager->Create<ShopConfirmPurchaseResultPopup>() : nullptr;
    // Without a popup there is no hiding to wait for, so the rewards are applied at once instead
    // of being lost.
    if (!popup) {
        ApplyItem(rewards);
        return;
    }
    // The subscription is made before Show and belongs to the popup, not to this view model. It
    // carries its own copy of the rewards, since the message they came from is gone by the time
    // the popup hides.
    popup->Init(true);
    // Shown however the popup goes, even with the shop closed meanwhile.
    popup->OnHide().Subscribe([rewards](const Engine::Unit&) { ApplyItem(rewards); }).AddTo(popup);
    popup->Show();
}

void ShopVM::ApplyItem(const std::vector<ItemData>& rewards) {
    Engine::Rx::MessageBroker::Default().Publish(ItemApplyMessage(rewards));
}

// ---- Templates ----

namespace {

const Engine::Color CellBack{1.0f, 1.0f, 1.0f, 1.0f};
// Both cell widths equal the 560 of the CellList made in BuildShopPopup, so they have to change
// together. Pack cells are taller to hold their contents below the common row.
constexpr glm::vec2 CellSize{560.0f, 140.0f};
constexpr glm::vec2 PackCellSize{560.0f, 250.0f};
constexpr glm::vec2 BuyBtnSize{180.0f, 88.0f};

// The text starts empty; the caller or the cell's Init fills it in.
Engine::Text* CellText(Engine::Transform* parent, const char* name, float size, const glm::vec2& box,
                       const glm::vec2& at, Engine::TextAnchor anchor = Engine::TextAnchor::MiddleLeft) {
    auto* text = Engine::UiFactory::CreateText(name, parent, "", size, box, PopupStyle::Ink);
    text->SetAlignment(anchor);
    text->GetRectTransform()->SetAnchoredPosition(at);
    return text;
}

// The parts every cell has: background, thumbnail, name, count, buy button and the waiting label.
Engine::Transform* BuildCellBase(Engine::GameObject& root, ShopBaseCellView* cell, const glm::vec2& size,
                                 float rowY) {
    // The root carries the size while the parts hang under Bg, whose transform is returned so that
    // the builders can add their own parts there. rowY moves the whole common row: with 60, as for
    // packs, the name sits at 82, the count at 38 and the button at 68.
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(size);
    auto* bg = Engine::UiFactory::CreateImage("Bg", &root.GetTransform(), size, CellBack);
    auto* parent = &bg->GetTransform();
    // This sprite stays when the shop row names no image, because Init then leaves the thumbnail
    // alone.
    cell->_thumb = Engine::RefOf(SvgSpriteLibrary::CreateImage("Thumb", parent, "Sprites/Shop/shop_coin_s",
                                                               {96.0f, 96.0f}, {-215.0f, rowY}));
    cell->_name = Engine::RefOf(CellText(parent, "Name", 26.0f, {250.0f, 40.0f}, {-25.0f, rowY + 22.0f}));
    cell->_count = Engine::RefOf(CellText(parent, "Count", 24.0f, {250.0f, 36.0f}, {-25.0f, rowY - 22.0f}));
    auto* btn = Engine::UiFactory::CreateButton("BuyBtn", parent, "", BuyBtnSize, PopupStyle::Yes,
                                                Engine::Colors::White, {175.0f, rowY + 8.0f});
    if (auto* label = LabelOf(btn))
        label->SetFontSize(26.0f);
    cell->_btn = Engine::RefOf(btn);
    cell->_btnText = Engine::RefOf(LabelOf(btn));
    // Same box and place as the button, since SetWaiting shows one in place of the other. It hangs
    // beside the button and not inside it, or hiding the button would hide the label too.
    auto* waiting = CellText(parent, "Waiting", 24.0f, BuyBtnSize, {175.0f, rowY + 8.0f},
                             Engine::TextAnchor::MiddleCenter);
    waiting->GetGameObject().SetActive(false);
    cell->_waitingText = Engine::RefOf(waiting);
    return parent;
}

// The ad-removal cell needs nothing beyond the common parts.
void BuildNoAdsCell(Engine::GameObject& root) {
    auto* cell = root.AddComponent<ShopNoAdsCellView>();
    BuildCellBase(root, cell, CellSize, 0.0f);
}

void BuildCoinCell(Engine::GameObject& root) {
    auto* cell = root.AddComponent<ShopCoinCellView>();
    auto* parent = BuildCellBase(root, cell, CellSize, 0.0f);
    auto* btn = cell->_btn.Get();
    // A child of the button, so it disappears with it while the daily wait is shown.
    auto* icon =
        SvgSpriteLibrary::CreateImage("AdIcon", &btn->GetTransform(), "Sprites/Shop/video", {56.0f, 56.0f});
    // The icon lies over the button and would otherwise catch the clicks meant for it.
    icon->RaycastTarget = false;
    cell->_btnAdIcon = Engine::RefOf(icon);
    // Covers the button's place, which is at 0 + 8 = 8 here, and is its sibling so that the clock
    // can show while the button is hidden.
    auto* area = Engine::UiFactory::CreateRect("RemainTimeArea", parent, BuyBtnSize, {175.0f, 8.0f});
    cell->_remainTimeArea = Engine::RefOf(&area->GetGameObject());
    cell->_remainTime = Engine::RefOf(CellText(&area->GetTransform(), "RemainTime", 26.0f, BuyBtnSize,
                                               {0.0f, 0.0f}, Engine::TextAnchor::MiddleCenter));
    // Sits just under the button: that one is 88 high around 8 and ends at -36, and this label is
    // 26 high around -52 and begins at -39. One object serves as both the label to hide and the
    // text to write.
    auto* label = CellText(parent, "RemainAdCount", 20.0f, {180.0f, 26.0f}, {175.0f, -52.0f},
                           Engine::TextAnchor::MiddleCenter);
    cell->_remainAdCountLabel = Engine::RefOf(&label->GetGameObject());
    cell->_remainAdCountText = Engine::RefOf(label);
}

void BuildPackCell(Engine::GameObject& root) {
    auto* cell = root.AddComponent<ShopPackCellView>();
    auto* parent = BuildCellBase(root, cell, PackCellSize, 60.0f);
    // The returned parent is the transform of Bg, so its image is the one ShopPackCellView::Init
    // colours by pack type.
    cell->_bg = Engine::RefOf(parent->GetGameObject().GetComponent<Engine::Image>());
    auto* ribbon = Engine::UiFactory::CreateImage("Ribbon", parent, {130.0f, 34.0f}, PopupStyle::Close,
                                                  {-205.0f, 104.0f});
    cell->_ribon = Engine::RefOf(&ribbon->GetGameObject());
    cell->_ribonText = Engine::RefOf(CellText(&ribbon->GetTransform(), "Text", 20.0f, {120.0f, 30.0f},
                                              {0.0f, 0.0f}, Engine::TextAnchor::MiddleCenter));
    cell->_ribonText.Get()->SetColor(Engine::Colors::White);
    auto* noAds = CellText(parent, "NoAdsArea", 24.0f, {160.0f, 40.0f}, {-190.0f, -40.0f},
                           Engine::TextAnchor::MiddleCenter);
    // The wording is fixed; the cell only shows or hides this text.
    noAds->SetText("No Ads");
    cell->_noAdsArea = Engine::RefOf(&noAds->GetGameObject());
    // Groups the coin picture and the amount, so that one SetActive covers both.
    auto* coinArea = Engine::UiFactory::CreateRect("CoinArea", parent, {200.0f, 56.0f}, {-170.0f, -80.0f});
    SvgSpriteLibrary::CreateImage("Coin", &coinArea->GetTransform(), "Sprites/Item/coin", {48.0f, 48.0f},
                                  {-70.0f, 0.0f});
    cell->_coinArea = Engine::RefOf(&coinArea->GetGameObject());
    cell->_coinText =
        Engine::RefOf(CellText(&coinArea->GetTransform(), "CoinText", 26.0f, {130.0f, 40.0f}, {30.0f, 0.0f}));
    // Two areas with the default of 3 thumbnails each give room for 6 items. They are 64 high and
    // 64 apart, at -50 and -114, so the rows touch without overlapping; a different height needs a
    // different step.
    for (int i = 0; i < 2; ++i) {
        auto* slot = Engine::UiFactory::CreateRect("ItemArea" + std::to_string(i), parent, {220.0f, 64.0f},
                                                   {110.0f, -50.0f - 64.0f * i});
        cell->_itemArea.push_back(Engine::RefOf(&slot->GetGameObject()));
    }
    // SetItems makes its thumbnails from this template, so it must be set before the cell is
    // filled.
    cell->_ietmTemplate = ProjectName::Common::TemplatePath::RewardThumb;
}

void BuildShopPopup(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {600.0f, 880.0f});
    // Below the header bar, which stays in view with the coins.
    frame.Panel->SetAnchoredPosition({0.0f, -70.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<ShopPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);
    AddPopupText(panel, "Title", 44.0f, {400.0f, 64.0f}, 392.0f)->SetText("Shop");
    auto* list = Engine::UiFactory::CreateScrollView("CellList", panel, {560.0f, 760.0f}, 10.0f);
    list->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, -40.0f});
    auto* view = root.AddComponent<ShopScrollView>();
    // The cells go under the content of the scroll view, the part that moves, and not under the
    // list itself.
    view->_cellRoot = Engine::RefOf(&list->Content()->GetGameObject());
    // These paths must be joined the same way as in ShopTemplates::Register, or the list would ask
    // for templates that were not registered.
    view->_coinShopCell = Engine::Resources::Join(ResourcesData::PopupPath, ShopTemplates::CoinCell);
    view->_noAdsShopCell = Engine::Resources::Join(ResourcesData::PopupPath, ShopTemplates::NoAdsCell);
    view->_packShopCell = Engine::Resources::Join(ResourcesData::PopupPath, ShopTemplates::PackCell);
    view->_noAdsPackCell = Engine::Resources::Join(ResourcesData::PopupPath, ShopTemplates::NoAdsPackCell);
    auto* scroll = root.AddComponent<ShopScrollVM>();
    scroll->_scrollView = Engine::RefOf(view);
    popup->_shopScroll = Engine::RefOf(scroll);
    // The reward display lives with the popup; the popup initialises the list itself.
    popup->_shopVM = Engine::RefOf(root.AddComponent<ShopVM>());
}

// The single offer: its cell (thumbnail, name, price button) under a title, with the frame's close button.
void BuildNoAdsPopup(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {600.0f, 420.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<ShopNoAdsPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);
    AddPopupText(panel, "Title", 44.0f, {400.0f, 64.0f}, 135.0f)->SetText("Remove Ads");
    AddPopupText(panel, "Note", 26.0f, {520.0f, 44.0f}, 70.0f)->SetText("Play every stage without ads.");
    // The offer cell is built right into the popup instead of being made from the NoAdsCell
    // template, so it is there as soon as the popup is.
    auto* offer = Engine::GameObject::Create("Offer", panel);
    auto* cell = offer->AddComponent<ShopNoAdsCellView>();
    BuildCellBase(*offer, cell, CellSize, 0.0f);
    // Must follow BuildCellBase, which adds the RectTransform that is moved here.
    offer->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, -75.0f});
    popup->_view = Engine::RefOf(cell);
}

void BuildConfirmPopup(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {520.0f, 420.0f});
    // OK is the only button offered here: the frame's close button is hidden and not handed to the
    // popup.
    if (frame.CloseBtn)
        frame.CloseBtn->GetGameObject().SetActive(false);
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<ShopConfirmPurchaseResultPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    SvgSpriteLibrary::CreateImage("Icon", panel, "Sprites/Item/coin", {100.0f, 100.0f}, {0.0f, 100.0f});
    // Left without words, as Init picks the title for a purchase or a restore.
    popup->_titleText = Engine::RefOf(AddPopupText(panel, "Title", 36.0f, {460.0f, 60.0f}, 10.0f));
    popup->_okBtn = Engine::RefOf(Engine::UiFactory::CreateButton(
        "OkBtn", panel, "OK", {220.0f, 88.0f}, PopupStyle::Yes, Engine::Colors::White, {0.0f, -130.0f}));
}

} // namespace

// Has to run before the first shop popup or cell is made, since they are built from these paths.
void ShopTemplates::Register(Engine::Runtime& runtime) {
    auto& resources = runtime.GetResources();
    auto join = [](const std::string& path) {
        return Engine::Resources::Join(ResourcesData::PopupPath, path);
    };
    resources.RegisterTemplate(join(CoinCell), BuildCoinCell);
    resources.RegisterTemplate(join(NoAdsCell), BuildNoAdsCell);
    resources.RegisterTemplate(join(PackCell), BuildPackCell);
    // Both pack templates share one builder; the colours and ribbon that tell them apart come from
    // the pack type in Init.
    resources.RegisterTemplate(join(NoAdsPackCell), BuildPackCell);
    // Popups are registered under the name of their class, so the template follows when a class is
    // renamed.
    resources.RegisterTemplate(join(PopupClassName<ShopPopup>()), BuildShopPopup);
    resources.RegisterTemplate(join(PopupClassName<ShopConfirmPurchaseResultPopup>()), BuildConfirmPopup);
    resources.RegisterTemplate(join(PopupClassName<ShopNoAdsPopup>()), BuildNoAdsPopup);
}
