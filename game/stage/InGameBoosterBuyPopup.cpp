/*
 * Creates the booster offer's widgets and fills them from one booster row. RegisterTemplate hands
 * Build to the resources, and Build stores weak references to the new widgets in the popup's
 * fields. Init then writes the row into them, and the two click streams report which way of paying
 * was pressed; the payment itself does not happen here.
 */
#include "game/stage/InGameBoosterBuyPopup.h"

#include "app/popup/PopupClassName.h"
#include "app/popup/PopupFrame.h"
#include "app/settings/ResourcesData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/stage/StageStyle.h"
#include "outgame/booster/BoosterTypeName.h"

namespace ProjectName::InGame {

// Each widget is skipped when its reference is empty, so a template may leave some out. Whether
// the coins suffice is the caller's answer; the popup does not ask the wallet.
void InGameBoosterBuyPopup::Init(std::shared_ptr<const Shared::Database::Game::BoosterDTO> dto, int /*count*/,
                                 bool canBuyByCoin) {
    BasePopup::Init();
    // Without a row the id falls back to 0, which only picks the name and the picture.
    const auto type = static_cast<BoosterType>(dto ? dto->BoosterId : 0);
    if (auto* name = _name.Get())
        name->SetText(std::string(BoosterTypeName(type)));
    if (auto* desc = _description.Get())
        desc->SetText(dto ? dto->Desc : "");
    // Each type other than Hammer gets the bomb picture, so a further booster needs its own case
    // here.
    if (auto* img = _img.Get())
        img->SetSpritePath(type == BoosterType::Hammer ? _hammerSprite : _bombSprite);
    if (auto* coin = _buyByCoinBtn.Get())
        coin->SetInteractable(dto && canBuyByCoin);
    if (auto* text = _buyByCoinBtnText.Get())
        text->SetText(std::to_string(dto ? dto->CoinPrice : 0));
    if (auto* ad = _buyByAdBtn.Get())
        ad->SetInteractable(dto != nullptr);
}

Engine::Rx::Observable<Engine::Unit> InGameBoosterBuyPopup::OnBuyByCoin() {
    return ClickStream(_buyByCoinBtn, _never);
}

Engine::Rx::Observable<Engine::Unit> InGameBoosterBuyPopup::OnBuyByAd() {
    return ClickStream(_buyByAdBtn, _never);
}

namespace {
void Build(Engine::GameObject& root) {
    // The frame comes first: its panel is the parent of the widgets below, and its animation and
    // close button go into fields inherited from BasePopup.
    PopupFrame frame = BuildPopupFrame(root, {500.0f, 560.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<InGameBoosterBuyPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);
    popup->_name = Engine::RefOf(AddPopupText(panel, "Name", 40.0f, {420.0f, 60.0f}, 220.0f));
    auto* img =
        Engine::UiFactory::CreateImage("Img", panel, {160.0f, 160.0f}, Engine::Colors::White, {0, 90});
    popup->_img = Engine::RefOf(img);
    popup->_description = Engine::RefOf(AddPopupText(panel, "Description", 24.0f, {420.0f, 90.0f}, -40.0f));
    // The label starts empty because Init writes the price into it.
    auto* coin = Engine::UiFactory::CreateButton("BuyByCoinBtn", panel, "", {200.0f, 80.0f}, StageStyle::Coin,
                                                 Engine::Colors::White, {-110.0f, -190.0f});
    popup->_buyByCoinBtn = Engine::RefOf(coin);
    popup->_buyByCoinBtnText = Engine::RefOf(LabelOf(coin));
    auto* ad = Engine::UiFactory::CreateButton("BuyByAdBtn", panel, "Watch video", {200.0f, 80.0f},
                                               StageStyle::Video, Engine::Colors::White, {110.0f, -190.0f});
    popup->_buyByAdBtn = Engine::RefOf(ad);
}
} // namespace

void InGameBoosterBuyPopup::RegisterTemplate(Engine::Runtime& runtime) {
    // The key joins PopupPath with the class name, so a lookup has to use the same pair.
    runtime.GetResources().RegisterTemplate(
        Engine::Resources::Join(ResourcesData::PopupPath,
                                std::string(PopupClassName<InGameBoosterBuyPopup>())),
        Build);
}

} // namespace ProjectName::InGame
