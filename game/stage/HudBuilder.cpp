/*
 * Builds the stage's HUD in code and hands its parts to the view models. Build makes the canvas
 * with an InGameUIVM on it, then fills it bar by bar and stores weak references in the view
 * model's fields; small helpers make the repeated bars, labels and buttons. No press handler is
 * connected and no model is set here. The developer buttons are separate and hang under the HUD
 * passed in. Pictures and labels placed here over a button have RaycastTarget off, so the press
 * reaches the button.
 */
#include "game/stage/HudBuilder.h"

#include <algorithm>

#include "app/screen/WideScreenResize.h"
#include "app/settings/GlobalParameter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/stage/BoosterBtnVM.h"
#include "game/stage/InGameUIVM.h"
#include "game/stage/StageStyle.h"
#include "game/stage/StartEffectView.h"
#include "ingame/game_state/GameView.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace ProjectName::InGame {

namespace {

// The row of stage buttons sits this far below the top, clear of the header bar (110 high) above it.
constexpr float kHeaderRowTop = 122.0f;
// Buttons keep at least this much from the sides of the screen.
constexpr float kSideMargin = 20.0f;
constexpr float kHalfWidth = 320.0f; // half the reference width (GlobalParameter::ScreenSize)
constexpr float kIconButton = 84.0f;

// Anchored to both sides with a width of 0, the bar stretches over the full width of its parent.
// Anchor and pivot share one edge, so the offset is measured from that edge: a header 110 high
// covers 122 to 232 below the top, and a footer 140 high covers 120 to 260 above the bottom.
Engine::RectTransform* Bar(const char* name, Engine::Transform* parent, float height, bool top) {
    auto* bar = Engine::UiFactory::CreateRect(name, parent, {0.0f, height});
    bar->SetAnchors({0.0f, top ? 1.0f : 0.0f}, {1.0f, top ? 1.0f : 0.0f});
    bar->SetPivot({0.5f, top ? 1.0f : 0.0f});
    bar->SetAnchoredPosition({0.0f, top ? -kHeaderRowTop : 120.0f});
    return bar;
}

Engine::Text* Label(Engine::Transform* parent, const char* name, float size, const glm::vec2& box,
                    const glm::vec2& at, const Engine::Color& colour) {
    auto* text = Engine::UiFactory::CreateText(name, parent, "", size, box, colour);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->RaycastTarget = false;
    text->GetRectTransform()->SetAnchoredPosition(at);
    return text;
}

Engine::Button* IconButton(const char* name, Engine::Transform* parent, const char* sprite,
                           const glm::vec2& at) {
    // The 84 by 84 size has to match kIconButton, from which Build works out the button positions;
    // changing one alone would break the gaps.
    auto* btn = Engine::UiFactory::CreateButton(name, parent, "", {84.0f, 84.0f}, StageStyle::Round,
                                                Engine::Colors::White, at);
    SvgSpriteLibrary::SetSprite(btn->GetComponent<Engine::Image>(), "Sprites/InGame/round");
    auto* icon = Engine::UiFactory::CreateImage("Icon", &btn->GetTransform(), {56.0f, 56.0f});
    SvgSpriteLibrary::SetSprite(icon, sprite);
    icon->RaycastTarget = false;
    return btn;
}

// Makes the button and its view model together. The parts that the view model switches are
// children of the button, so they move with it. Nothing is hidden here: BoosterBtnVM::Bind sets
// which parts show.
BoosterBtnVM* BoosterButton(const char* name, Engine::Transform* parent, float x) {
    auto* btn = Engine::UiFactory::CreateButton(name, parent, "", {128.0f, 128.0f}, Engine::Colors::White,
                                                Engine::Colors::White, {x, 0.0f});
    SvgSpriteLibrary::SetSprite(btn->GetComponent<Engine::Image>(), "Sprites/InGame/booster_slot");
    auto* vm = btn->GetGameObject().AddComponent<BoosterBtnVM>();
    vm->_btn = Engine::RefOf(btn);
    auto* icon = Engine::UiFactory::CreateImage("Icon", &btn->GetTransform(), {88.0f, 88.0f});
    icon->RaycastTarget = false;
    vm->_icon = Engine::RefOf(icon);
    vm->_countText = Engine::RefOf(
        Label(&btn->GetTransform(), "Count", 34.0f, {60.0f, 48.0f}, {40.0f, 40.0f}, StageStyle::Quit));
    // Sits in the same corner as the count, at (44, 44) against (40, 40); they can share it
    // because the view model shows at most one of them.
    auto* plus = Engine::UiFactory::CreateImage("Plus", &btn->GetTransform(), {48.0f, 48.0f},
                                                Engine::Colors::White, {44.0f, 44.0f});
    SvgSpriteLibrary::SetSprite(plus, "Sprites/Header/plus");
    plus->RaycastTarget = false;
    vm->_plusIcon = Engine::RefOf(&plus->GetGameObject());
    auto* cover =
        Engine::UiFactory::CreateImage("LockCover", &btn->GetTransform(), {128.0f, 128.0f}, StageStyle::Lock);
    cover->RaycastTarget = false;
    vm->_lockCover = Engine::RefOf(&cover->GetGameObject());
    auto* lock = Engine::UiFactory::CreateImage("LockLabel", &btn->GetTransform(), {64.0f, 64.0f});
    SvgSpriteLibrary::SetSprite(lock, "Sprites/InGame/lock");
    lock->RaycastTarget = false;
    vm->_lockLabel = Engine::RefOf(&lock->GetGameObject());
    // The finger's centre is 70 below the button's, just past the lower edge at 64, so its upper
    // half overlaps the button.
    auto* finger = Engine::UiFactory::CreateImage("FingerIcon", &btn->GetTransform(), {72.0f, 72.0f},
                                                  Engine::Colors::White, {30.0f, -70.0f});
    SvgSpriteLibrary::SetSprite(finger, "Sprites/InGame/finger");
    finger->RaycastTarget = false;
    vm->_fingerIcon = Engine::RefOf(&finger->GetGameObject());
    return vm;
}

Kel::StartEffect::StartEffectView* StartBanner(Engine::Transform* root) {
    auto* banner = Engine::UiFactory::CreateImage("StartEffect", root, {640.0f, 180.0f}, StageStyle::Quit);
    SvgSpriteLibrary::SetSprite(banner, "Sprites/InGame/hard_banner");
    banner->RaycastTarget = false;
    auto* text =
        Label(&banner->GetTransform(), "Text", 56.0f, {600.0f, 100.0f}, {0.0f, 0.0f}, Engine::Colors::White);
    text->SetText("Hard Level");
    auto* group = banner->GetGameObject().AddComponent<Engine::CanvasGroup>();
    auto* anim = banner->GetGameObject().AddComponent<Engine::Animator>();
    anim->AddState("Idle", 0.0f);
    anim->AddState("Show", 1.6f);
    auto groupRef = Engine::RefOf(group);
    // With t running from 0 to 1, alpha is 0.5 at 0.1, stays at 1 from 0.2 to 0.8 and is 0.5 again
    // at 0.9; the clamp cuts the values above 1. The group fades picture and text together, and
    // the weak reference makes the sampler do nothing once the group is gone.
    anim->SetStateSampler("Show", [groupRef](float t) {
        // In, hold, out.
        if (auto* g = groupRef.Get())
            g->Alpha = std::clamp(std::min(t * 5.0f, (1.0f - t) * 5.0f), 0.0f, 1.0f);
    });
    auto* view = banner->GetGameObject().AddComponent<Kel::StartEffect::StartEffectView>();
    view->_hardLevelAnim = Engine::RefOf(anim);
    return view;
}

} // namespace

InGameUIVM* HudBuilder::Build() {
    auto* canvas = Engine::UiFactory::CreateCanvas("InGameCanvas", 0, GlobalParameter::ScreenSize);
    canvas->AddComponent<WideScreenResize>(); // a wide window keeps the portrait layout
    auto* root = &canvas->GetTransform();
    auto* vm = canvas->AddComponent<InGameUIVM>();

    auto* header = Bar("Header", root, 110.0f, true);
    vm->_header = Engine::RefOf(&header->GetGameObject());
    auto* headerT = &header->GetTransform();
    // Left to right: home, the stage title, the move counter, retry, settings; the outer buttons keep the
    // side margin and nothing overlaps.
    const float edgeButton = kHalfWidth - kSideMargin - kIconButton / 2.0f;
    // edgeButton is 320 - 20 - 42 = 258. The row then covers -300 to -216 for home, -208 to -8 for
    // the title, -4 to 116 for the moves, 124 to 208 for retry and 216 to 300 for settings, with
    // gaps of 4 to 8. Widening one item means moving its neighbours.
    vm->_homeBtn = Engine::RefOf(IconButton("HomeBtn", headerT, "Sprites/InGame/home", {-edgeButton, 0.0f}));
    auto* stageFrame = Engine::UiFactory::CreateImage("StageFrame", headerT, {200.0f, 64.0f}, StageStyle::Bar,
                                                      {-108.0f, 0.0f});
    SvgSpriteLibrary::SetSprite(stageFrame, "Sprites/InGame/frame");
    stageFrame->RaycastTarget = false;
    vm->_stageFrame = Engine::RefOf(&stageFrame->GetGameObject());
    vm->_titleText = Engine::RefOf(Label(&stageFrame->GetTransform(), "Title", 34.0f, {190.0f, 60.0f},
                                         {0.0f, 0.0f}, Engine::Colors::White));
    auto* moveFrame =
        Engine::UiFactory::CreateImage("MoveFrame", headerT, {120.0f, 90.0f}, StageStyle::Bar, {56.0f, 0.0f});
    SvgSpriteLibrary::SetSprite(moveFrame, "Sprites/InGame/frame");
    moveFrame->RaycastTarget = false;
    vm->_moveFrame = Engine::RefOf(&moveFrame->GetGameObject());
    // The caption is set once here, so no reference to it is kept.
    Label(&moveFrame->GetTransform(), "Caption", 18.0f, {110.0f, 24.0f}, {0.0f, 28.0f}, Engine::Colors::White)
        ->SetText("Moves");
    vm->_moveText = Engine::RefOf(Label(&moveFrame->GetTransform(), "MoveText", 44.0f, {110.0f, 56.0f},
                                        {0.0f, -10.0f}, Engine::Colors::White));
    vm->_resetBtn = Engine::RefOf(
        IconButton("ResetBtn", headerT, "Sprites/InGame/retry", {edgeButton - kIconButton - 8.0f, 0.0f}));
    vm->_settingBtn =
        Engine::RefOf(IconButton("SettingBtn", headerT, "Sprites/Header/setting", {edgeButton, 0.0f}));

    auto* footer = Bar("Footer", root, 140.0f, false);
    vm->_footer = Engine::RefOf(&footer->GetGameObject());
    // The buttons are 128 wide, so at -90 and 90 they cover -154 to -26 and 26 to 154.
    vm->_bombBoosterBtn = Engine::RefOf(BoosterButton("BombBoosterBtn", &footer->GetTransform(), -90.0f));
    vm->_hammerBoosterBtn = Engine::RefOf(BoosterButton("HammerBoosterBtn", &footer->GetTransform(), 90.0f));

    // Takes the same place as the booster footer. The Cancel button covers -120 to 120 and would
    // lie across both booster buttons, so only one of the two footers should show at a time.
    auto* action = Bar("BoosterActionFooter", root, 140.0f, false);
    vm->_boosterActionFooter = Engine::RefOf(&action->GetGameObject());
    vm->_cancelBoosterBtn = Engine::RefOf(
        Engine::UiFactory::CreateButton("CancelBoosterBtn", &action->GetTransform(), "Cancel",
                                        {240.0f, 84.0f}, StageStyle::Quit, Engine::Colors::White));

    auto* tips =
        Engine::UiFactory::CreateImage("Tips", root, {560.0f, 80.0f}, StageStyle::Bar, {0.0f, -300.0f});
    tips->RaycastTarget = false;
    vm->_tips = Engine::RefOf(&tips->GetGameObject());
    vm->_tipsText = Engine::RefOf(Label(&tips->GetTransform(), "TipsText", 26.0f, {540.0f, 76.0f},
                                        {0.0f, 0.0f}, Engine::Colors::White));

    vm->_startEffect = Engine::RefOf(StartBanner(root));

    auto* block = Engine::UiFactory::CreateBlocker("InputBlock", root);
    vm->_inputBlock = Engine::RefOf(&block->GetGameObject());
    return vm;
}

GameView* HudBuilder::AddDeveloperButtons(InGameUIVM& hud) {
    auto* panel = Engine::UiFactory::CreateRect("DevButtons", &hud.GetTransform(), {130.0f, 130.0f});
    panel->SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    panel->SetPivot({1.0f, 0.0f});
    // The pivot is the panel's lower right corner, so it starts 290 up, 30 above the booster
    // footer, which ends at 120 + 140 = 260. A change to the footer's height or offset has to be
    // carried over here.
    panel->SetAnchoredPosition({-kSideMargin, 290.0f});
    auto* view = panel->GetGameObject().AddComponent<GameView>();
    // Offsets of 32 and -32 with a height of 56 leave 8 between the two buttons, and both fit the
    // panel's height of 130.
    auto* clear =
        Engine::UiFactory::CreateButton("ClearBtn", &panel->GetTransform(), "CLEAR", {120.0f, 56.0f},
                                        StageStyle::Bar, Engine::Colors::White, {0.0f, 32.0f});
    auto* fail = Engine::UiFactory::CreateButton("FailBtn", &panel->GetTransform(), "FAIL", {120.0f, 56.0f},
                                                 StageStyle::Bar, Engine::Colors::White, {0.0f, -32.0f});
    view->_gameClearBtn = Engine::RefOf(clear);
    view->_gameFailBtn = Engine::RefOf(fail);
    return view;
}

} // namespace ProjectName::InGame
