/*
 * Builds the refill popup in code and registers it as a template under a path derived from the
 * popup's class name. Build works on the root object it is given: it makes the shared popup frame,
 * adds the HeartRecoveryPopup component and then stores references to the labels and buttons in
 * its fields. The number texts set here are placeholders that SetPopupDetails and SetRemainTime
 * overwrite.
 */
#include "outgame/heart_ui/HeartRecoveryPopupTemplate.h"

#include "app/popup/PopupClassName.h"
#include "app/popup/PopupFrame.h"
#include "app/settings/ResourcesData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/heart_ui/HeartRecoveryPopup.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace {

const Engine::Color HeartRed{0.86f, 0.20f, 0.27f, 1.0f};
const Engine::Color FreeBlue{0.18f, 0.55f, 0.92f, 1.0f};

Engine::Text* Label(Engine::Transform* parent, const char* name, const std::string& text, float size,
                    const glm::vec2& box, const glm::vec2& pos, const Engine::Color& color) {
    return Engine::UiFactory::CreateLabel(name, parent, text, size, box, pos, color);
}

void Build(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {540.0f, 600.0f});
    auto* panel = &frame.Panel->GetTransform();
    auto* popup = root.AddComponent<HeartRecoveryPopup>();
    // The frame's animation and close button go into fields that HeartRecoveryPopup does not
    // declare itself; they come from BasePopup.
    popup->_anim = Engine::RefOf(frame.Anim);
    popup->_closeBtn = Engine::RefOf(frame.CloseBtn);

    Label(panel, "Title", "More Hearts", 44.0f, {400.0f, 64.0f}, {0.0f, 235.0f}, PopupStyle::Ink);
    auto* heart = SvgSpriteLibrary::CreateImage("Heart", panel, "Sprites/Header/heart", {150.0f, 150.0f},
                                                {0.0f, 95.0f});
    heart->RaycastTarget = false;
    // A child of the heart picture, so its position counts from the heart's centre and it moves
    // with it.
    popup->_heartCountText = Engine::RefOf(Label(&heart->GetTransform(), "Count", "0", 56.0f, {120.0f, 80.0f},
                                                 {0.0f, 6.0f}, Engine::Colors::White));
    Label(panel, "NextLabel", "Next heart in", 26.0f, {300.0f, 40.0f}, {0.0f, -8.0f}, PopupStyle::Ink);
    popup->_remainTimeText = Engine::RefOf(
        Label(panel, "RemainTime", "", 34.0f, {300.0f, 48.0f}, {0.0f, -46.0f}, PopupStyle::Ink));
    popup->_recoveryCountText =
        Engine::RefOf(Label(panel, "RecoveryCount", "+1", 48.0f, {220.0f, 64.0f}, {0.0f, -108.0f}, HeartRed));

    // The coin refill: coin icon and price.
    auto* recovery = Engine::UiFactory::CreateButton("RecoveryBtn", panel, "", {300.0f, 96.0f},
                                                     PopupStyle::Yes, Engine::Colors::White, {0.0f, -210.0f});
    // The icon takes no raycasts, so a press on it reaches the button beneath.
    SvgSpriteLibrary::CreateImage("Coin", &recovery->GetTransform(), "Sprites/Item/coin", {64.0f, 64.0f},
                                  {-80.0f, 0.0f})
        ->RaycastTarget = false;
    popup->_recoveryBtn = Engine::RefOf(recovery);
    popup->_recoveryCoinText = Engine::RefOf(Label(&recovery->GetTransform(), "CoinText", "0", 44.0f,
                                                   {160.0f, 64.0f}, {30.0f, 0.0f}, Engine::Colors::White));

    // The one free refill: "Free" over the price it saves.
    auto* free = Engine::UiFactory::CreateButton("FreeBtn", panel, "", {300.0f, 96.0f}, FreeBlue,
                                                 Engine::Colors::White, {0.0f, -210.0f});
    Label(&free->GetTransform(), "FreeText", "Free", 44.0f, {160.0f, 56.0f}, {-40.0f, 0.0f},
          Engine::Colors::White);
    // Small and right of centre, since both refill buttons get the same price text in
    // SetPopupDetails and here it is shown as struck out.
    popup->_freeBtnCoinText =
        Engine::RefOf(Label(&free->GetTransform(), "CoinText", "0", 28.0f, {100.0f, 40.0f}, {80.0f, 0.0f},
                            {0.85f, 0.92f, 1.0f, 1.0f}));
    // A bar 4 units high centred on the price at x 80, drawn across it as the strike-through.
    Engine::UiFactory::CreateImage("Strike", &free->GetTransform(), {70.0f, 4.0f}, {0.85f, 0.92f, 1.0f, 1.0f},
                                   {80.0f, 0.0f})
        ->RaycastTarget = false;
    popup->_freeBtn = Engine::RefOf(free);
    // Both buttons sit at y -210, so one must be hidden; this is the state until SetPopupDetails
    // picks by CanFreeRecovery.
    free->GetGameObject().SetActive(false);
}

} // namespace

void HeartRecoveryPopupTemplate::Register(Engine::Runtime& runtime) {
    runtime.GetResources().RegisterTemplate(
        Engine::Resources::Join(ResourcesData::PopupPath, PopupClassName<HeartRecoveryPopup>()), Build);
}
