/*
 * Assembles the header bar in code: a holder with the HeaderVM, the bar below it, and in the bar
 * the coin pill, the heart pill and the settings button. BuildCoin and BuildHeart each create one
 * widget tree, put the view model on the pill's object and wire its references. Build then gives
 * both widgets, the bar and its two slide positions to HeaderVM. No model is attached here;
 * HeaderVM::Init does that through these references, so they must be wired before it runs.
 */
#include "outgame/header/HeaderBuilder.h"

#include "app/popup/PopupFrame.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/header/CoinVM.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/heart_ui/HeartVM.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace {

constexpr float BarHeight = 110.0f;
const glm::vec2 PillSize{230.0f, 70.0f};

Engine::Text* Label(Engine::Transform* parent, const char* name, float size, const glm::vec2& box,
                    const glm::vec2& pos, const Engine::Color& color = Engine::Colors::White) {
    auto* label = Engine::UiFactory::CreateText(name, parent, "", size, box, color);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    label->GetRectTransform()->SetAnchoredPosition(pos);
    // Text must not catch touches meant for what lies under it.
    label->RaycastTarget = false;
    return label;
}

// A round sprite button (the "+" buttons, the gear).
Engine::Button* IconButton(const char* name, Engine::Transform* parent, const char* sprite, float size,
                           const glm::vec2& pos) {
    auto* image = SvgSpriteLibrary::CreateImage(name, parent, sprite, {size, size}, pos);
    auto* button = image->GetGameObject().AddComponent<Engine::Button>();
    // The same image is picture and target graphic; its RaycastTarget is left alone, unlike that
    // of labels and plain icons, because the button needs the touches.
    button->SetTargetGraphic(image);
    return button;
}

ProjectName::Common::CoinVM* BuildCoin(Engine::Transform* parent) {
    auto* pill = SvgSpriteLibrary::CreateImage("Coin", parent, "Sprites/Header/pill", PillSize);
    auto* t = &pill->GetTransform();
    auto* icon =
        SvgSpriteLibrary::CreateImage("Icon", t, "Sprites/Item/coin", {72.0f, 72.0f}, {-95.0f, 0.0f});
    icon->RaycastTarget = false;
    auto* vm = pill->GetGameObject().AddComponent<ProjectName::Common::CoinVM>();
    vm->_icon = Engine::RefOf(icon);
    vm->_countText = Engine::RefOf(Label(t, "Count", 34.0f, {130.0f, 56.0f}, {0.0f, 0.0f}));
    vm->_addButton = Engine::RefOf(IconButton("AddBtn", t, "Sprites/Header/plus", 52.0f, {92.0f, 0.0f}));
    return vm;
}

HeartVM* BuildHeart(Engine::Transform* parent) {
    auto* pill =
        SvgSpriteLibrary::CreateImage("Heart", parent, "Sprites/Header/pill", PillSize, {75.0f, 0.0f});
    auto* t = &pill->GetTransform();
    auto* icon =
        SvgSpriteLibrary::CreateImage("Icon", t, "Sprites/Header/heart", {76.0f, 76.0f}, {-95.0f, 2.0f});
    icon->RaycastTarget = false;
    auto* vm = pill->GetGameObject().AddComponent<HeartVM>();
    // The label is a child of the heart icon, so it moves and hides together with it.
    vm->_heartCountText =
        Engine::RefOf(Label(&icon->GetTransform(), "Count", 32.0f, {60.0f, 44.0f}, {0.0f, 4.0f}));
    auto* plusMark = Label(&icon->GetTransform(), "CountPlus", 24.0f, {24.0f, 24.0f}, {28.0f, 24.0f},
                           {1.0f, 0.92156863f, 0.015686275f, 1.0f});
    plusMark->SetText("+");
    plusMark->GetGameObject().SetActive(false);
    // Handed over as an object rather than as text, since the object's active flag is what hides
    // the mark.
    vm->_heartCountPlus = Engine::RefOf(&plusMark->GetGameObject());
    auto* infinite = SvgSpriteLibrary::CreateImage("Infinite", t, "Sprites/Header/heart_infinite",
                                                   {40.0f, 40.0f}, {-66.0f, -22.0f});
    infinite->RaycastTarget = false;
    infinite->GetGameObject().SetActive(false);
    vm->_infiniteIcon = Engine::RefOf(&infinite->GetGameObject());
    vm->_timerText = Engine::RefOf(Label(t, "Timer", 28.0f, {124.0f, 50.0f}, {4.0f, 0.0f}));
    vm->_addButton = Engine::RefOf(IconButton("AddBtn", t, "Sprites/Header/plus", 52.0f, {92.0f, 0.0f}));
    return vm;
}

} // namespace

HeaderVM* HeaderBuilder::Build(Engine::Transform* parent) {
    auto* holder = Engine::UiFactory::CreateRect("Header", parent, {0.0f, 0.0f});
    // The bar takes its width from the holder, so the holder, created with size zero, has to fill
    // the parent first.
    holder->StretchToParent();
    // The view model sits on the holder, not on the bar, so it stays active when SetVisible
    // deactivates the bar.
    auto* header = holder->GetGameObject().AddComponent<HeaderVM>();

    // The bar hangs from the top edge across the whole width.
    auto* bar = Engine::UiFactory::CreateImage("Root", &holder->GetTransform(), {0.0f, BarHeight},
                                               {0.10f, 0.13f, 0.26f, 0.35f});
    auto* root = bar->GetRectTransform();
    root->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    root->SetPivot({0.5f, 1.0f});
    // With the x anchors stretched, x is a difference from the parent's width, so 0 means full
    // width; y is the real height, as both y anchors coincide.
    root->SetSizeDelta({0.0f, BarHeight});
    // Empty parts of the bar let touches through to the screen behind.
    bar->RaycastTarget = false;
    auto* barT = &bar->GetTransform();

    // SetContentMode moves this container, so the pill's own position inside it never has to
    // change.
    auto* container = Engine::UiFactory::CreateRect("CoinContainer", barT, PillSize, {0.0f, 0.0f});
    auto* coin = BuildCoin(&container->GetTransform());
    // In CoinOnly mode the container shifts by 250, which brings the pill from -175 to 75, the
    // heart pill's x. These three numbers have to change together.
    coin->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-175.0f, 0.0f});
    auto* heart = BuildHeart(barT);
    auto* setting = IconButton("SettingBtn", barT, "Sprites/Header/setting", 64.0f, {262.0f, 0.0f});

    header->_coin = Engine::RefOf(coin);
    header->_coinBtnOffsetContainer = Engine::RefOf(container);
    // In the stage the coins take the hearts' place.
    header->_coinBtnOffsetWhenCoinOnly = {250.0f, 0.0f};
    header->_heart = Engine::RefOf(heart);
    header->_settingBtn = Engine::RefOf(setting);
    header->_root = Engine::RefOf(root);
    header->_showPos = {0.0f, 0.0f};
    // Moving up by 110 takes the bar just past the top edge; the extra 40 is a margin, 150 in all.
    header->_hidePos = {0.0f, BarHeight + 40.0f};
    // Hidden until the first scene start shows it.
    bar->GetGameObject().SetActive(false);
    return header;
}
