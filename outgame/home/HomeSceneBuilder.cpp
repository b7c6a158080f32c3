/*
 * Builds the home screen in code and wires it to its view models. Build makes the canvas, a strip
 * holding the home and skin panels, the footer, the banner area and an input blocker, and stores
 * references to them in the HomeSceneVM it returns. Repeated items such as ladder cells, skin
 * cells and footer tabs are not created up front; their owners receive a function that makes one
 * under a given parent. Positions count from the parent's centre unless anchors say otherwise.
 * RegisterTemplates has to run before Build, since the home panel instantiates the win-streak
 * badge by its path.
 */
#include "outgame/home/HomeSceneBuilder.h"

#include <algorithm>
#include <string>

#include "app/screen/WideScreenResize.h"
#include "app/settings/GlobalParameter.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "outgame/home/HomeSceneVM.h"
#include "outgame/home_panel/HomePanelVM.h"
#include "outgame/home_panel/PanelMoverVM.h"
#include "outgame/login_bonus/LoginBonusPopupTemplate.h"
#include "outgame/login_bonus/LoginBonusVM.h"
#include "outgame/panel_footer/PanelFooterBtnView.h"
#include "outgame/panel_footer/PanelFooterView.h"
#include "outgame/skin_screen/SkinCellVM.h"
#include "outgame/skin_screen/SkinVM.h"
#include "outgame/sprite/SvgSpriteLibrary.h"
#include "outgame/stage_ladder/PlayBtn.h"
#include "outgame/stage_ladder/StageProgressCellView.h"
#include "outgame/stage_ladder/StageProgressVM.h"
#include "outgame/win_streak_badge/WinStreakBadgeTemplate.h"
#include "outgame/win_streak_badge/WinStreakVM.h"

namespace ProjectName::Home {

namespace {

using Kel::StageProgress::PlayBtn;
using Kel::StageProgress::StageProgressCellView;
using Kel::StageProgress::StageProgressVM;

const Engine::Color Sky{0.55f, 0.78f, 0.93f, 1.0f};
const Engine::Color Ink{0.18f, 0.16f, 0.22f, 1.0f};
const Engine::Color FooterBack{0.16f, 0.22f, 0.33f, 1.0f};
const Engine::Color TabOff{0.30f, 0.38f, 0.52f, 1.0f};
const Engine::Color TabOn{1.0f, 0.84f, 0.35f, 1.0f};
const Engine::Color LineClear{0.26f, 0.63f, 0.33f, 1.0f};
const Engine::Color LineLock{0.49f, 0.54f, 0.65f, 1.0f};

constexpr float Width = GlobalParameter::ScreenSize.x;
constexpr float Height = GlobalParameter::ScreenSize.y;
// The header, footer and banner take 110 + 120 + 100 = 330 units off the screen height and the
// panels get the rest. Nothing in this builder draws a header; its space is just left free.
constexpr float HeaderHeight = 110.0f;
constexpr float FooterHeight = 120.0f;
constexpr float BannerHeight = 100.0f;

Engine::Text* Label(Engine::Transform* parent, const char* name, const std::string& text, float size,
                    const glm::vec2& box, const glm::vec2& pos, const Engine::Color& color) {
    return Engine::UiFactory::CreateLabel(name, parent, text, size, box, pos, color);
}

// One stage of the ladder, used as StageProgressVM's cell template. It is anchored to the top
// centre of its parent, so its y position counts from the top edge of the scrolled content, with
// negative values going down.
StageProgressCellView* MakeCell(Engine::Transform* parent) {
    auto* root = Engine::UiFactory::CreateRect("Cell", parent, {Width, 130.0f});
    root->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    auto& go = root->GetGameObject();
    auto* cell = go.AddComponent<StageProgressCellView>();
    cell->_cg = Engine::RefOf(go.AddComponent<Engine::CanvasGroup>());
    auto* t = &go.GetTransform();
    auto* effect =
        SvgSpriteLibrary::CreateImage("ActiveEffect", t, "Sprites/LoginBonus/ray", {170.0f, 170.0f});
    effect->RaycastTarget = false;
    cell->_activeEffect = Engine::RefOf(&effect->GetGameObject());
    auto* bg = SvgSpriteLibrary::CreateImage("Bg", t, "Sprites/StageProgress/cell_lock", {110.0f, 110.0f});
    bg->RaycastTarget = false;
    cell->_bg = Engine::RefOf(bg);
    cell->_stageText =
        Engine::RefOf(Label(t, "StageText", "", 40.0f, {100.0f, 60.0f}, {0.0f, 0.0f}, Engine::Colors::White));
    auto* hard = SvgSpriteLibrary::CreateImage("HardIcon", t, "Sprites/StageProgress/hard", {44.0f, 44.0f},
                                               {-62.0f, 40.0f});
    hard->RaycastTarget = false;
    cell->_hardLevelIcon = Engine::RefOf(hard);
    // Has a CanvasGroup apart from the cell's own, so the balloon can fade without the rest of the
    // cell. Its left edge at 70 clears the background, which ends at 55.
    auto* balloon = Engine::UiFactory::CreateRect("Balloon", t, {80.0f, 80.0f}, {110.0f, 0.0f});
    cell->_balloonCg = Engine::RefOf(balloon->GetGameObject().AddComponent<Engine::CanvasGroup>());
    auto* icon = SvgSpriteLibrary::CreateImage("Icon", &balloon->GetGameObject().GetTransform(),
                                               "Sprites/StageProgress/treasure", {72.0f, 72.0f});
    icon->RaycastTarget = false;
    cell->_icon = Engine::RefOf(icon);
    return cell;
}

// Makes the ladder, the play button, the corner buttons and the badge, and returns the view model
// that holds them. The panel's position in the strip is not set here; PanelMoverVM gets its rect
// in Build.
HomePanelVM* BuildHomePanel(Engine::Transform* strip, float height) {
    auto* panel = Engine::UiFactory::CreateRect("HomePanel", strip, {Width, height});
    // Anchor and pivot on the left middle make an x position mean the panel's left edge, measured
    // from the strip's left edge.
    panel->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    panel->SetPivot({0.0f, 0.5f});
    auto* t = &panel->GetGameObject().GetTransform();
    auto* vm = panel->GetGameObject().AddComponent<HomePanelVM>();

    // The ladder fills the panel above the play button.
    auto* view = Engine::UiFactory::CreateImage("StageProgress", t, {Width, height}, Engine::Colors::Clear);
    view->GetGameObject().AddComponent<Engine::RectMask2D>();
    auto* scroll = view->GetGameObject().AddComponent<Engine::ScrollRect>();
    auto* content = Engine::UiFactory::CreateRect("Content", &view->GetTransform(), {0.0f, 0.0f});
    // Stretched between the view's left and right edges with a width offset of 0, so it is as wide
    // as the view. The top pivot keeps its top edge in place, and a greater height extends it
    // downwards.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetAnchoredPosition({0.0f, 0.0f});
    scroll->SetContent(content);
    scroll->SetViewport(view->GetRectTransform());
    scroll->Horizontal = false;
    scroll->Movement = Engine::ScrollRect::MovementType::Clamped;
    auto* ct = &content->GetGameObject().GetTransform();
    // A vertical ladder line, 0 high when made. With the pivot at its bottom, a greater height
    // makes it grow upwards from its position, so its length can change without moving its start.
    auto line = [&](const char* name, const Engine::Color& color) {
        auto* img = SvgSpriteLibrary::CreateImage(name, ct, "Sprites/StageProgress/line", {18.0f, 0.0f});
        img->SetColor(color);
        img->RaycastTarget = false;
        auto* rt = img->GetRectTransform();
        rt->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rt->SetPivot({0.5f, 0.0f});
        return rt;
    };
    auto* unlockLine = line("UnlockLine", LineLock);
    auto* clearLine = line("ClearLine", LineClear);
    auto* ladderObject = &view->GetGameObject();
    auto* ladder = ladderObject->AddComponent<StageProgressVM>();
    ladder->_scroller = Engine::RefOf(scroll);
    ladder->_cellRoot = Engine::RefOf(content);
    // Captures nothing, so the ladder can keep calling it long after this builder has returned.
    ladder->_cellTemplate = [](Engine::Transform* parent) { return MakeCell(parent); };
    ladder->_clearline = Engine::RefOf(clearLine);
    ladder->_unlockLine = Engine::RefOf(unlockLine);
    vm->_stageProgress = Engine::RefOf(ladder);

    // Half the height below the centre is the panel's bottom edge; 110 above it, a button 116 high
    // leaves 52 units free underneath.
    auto* playImg = SvgSpriteLibrary::CreateImage("PlayBtn", t, "Sprites/StageProgress/play",
                                                  {380.0f, 116.0f}, {0.0f, -height / 2 + 110.0f});
    playImg->GetGameObject().AddComponent<Engine::RectMask2D>();
    auto* playButton = playImg->GetGameObject().AddComponent<Engine::Button>();
    // The button is added to an existing image instead of coming from CreateButton, so its target
    // graphic is set by hand.
    playButton->SetTargetGraphic(playImg);
    auto* shine = SvgSpriteLibrary::CreateImage("Shine", &playImg->GetTransform(),
                                                "Sprites/StageProgress/shine", {50.0f, 110.0f});
    shine->RaycastTarget = false;
    Label(&playImg->GetTransform(), "Label", "Play", 48.0f, {300.0f, 80.0f}, {0.0f, 4.0f},
          Engine::Colors::White);
    auto* play = playImg->GetGameObject().AddComponent<PlayBtn>();
    play->_btn = Engine::RefOf(playButton);
    play->_shinyEffect = Engine::RefOf(shine->GetRectTransform());
    play->_shinyTravel = 420.0f;
    ladder->_playBtn = Engine::RefOf(play);

    // Its centre is 75 from the left edge, which with a half width of 55 leaves a margin of 20;
    // the no-ads button mirrors this with 90 - 70 on the right.
    auto* shop = Engine::UiFactory::CreateButton("ShopBtn", t, "", {110.0f, 110.0f}, Engine::Colors::Clear,
                                                 Ink, {-Width / 2 + 75.0f, height / 2 - 80.0f});
    SvgSpriteLibrary::CreateImage("Icon", &shop->GetTransform(), "Sprites/PanelFooter/icon_shop",
                                  {90.0f, 90.0f})
        ->RaycastTarget = false;
    vm->_shopBtn = Engine::RefOf(shop);
    auto* noAds =
        Engine::UiFactory::CreateButton("NoAdsBtn", t, "No Ads", {140.0f, 70.0f}, {0.86f, 0.33f, 0.30f, 1.0f},
                                        Engine::Colors::White, {Width / 2 - 90.0f, height / 2 - 80.0f});
    vm->_noAdsBtn = Engine::RefOf(noAds);
    // The win-streak badge, small, beside the ladder above the play button.
    if (auto* badge = Engine::Runtime::Current().GetResources().Instantiate(
            Kel::WinStreak::WinStreakBadgeTemplate::Path, t)) {
        // The null check above lets the panel be built without a badge; _winStreak is then not set
        // here.
        badge->GetComponent<Engine::RectTransform>()->SetAnchoredPosition(
            {Width / 2 - 95.0f, -height / 2 + 250.0f});
        badge->GetTransform().SetLocalScale(glm::vec3(0.5f, 0.5f, 1.0f));
        vm->_winStreak = Engine::RefOf(badge->GetComponent<Kel::WinStreak::WinStreakVM>());
    }
    return vm;
}

// One row of a skin list. From the centre of its 560 width, the picture spans -260 to -140, the
// name -130 to 70 and the button 90 to 260, so the three columns do not overlap and 20 units stay
// free at both ends.
SkinCellVM* MakeSkinCell(Engine::Transform* parent) {
    auto* bg = Engine::UiFactory::CreateImage("SkinCell", parent, {560.0f, 150.0f}, Engine::Colors::White);
    auto& go = bg->GetGameObject();
    auto* t = &go.GetTransform();
    auto* cell = go.AddComponent<SkinCellVM>();
    cell->_bg = Engine::RefOf(bg);
    auto* thumb = SvgSpriteLibrary::CreateImage("Thumb", t, "", {120.0f, 120.0f}, {-200.0f, 0.0f});
    thumb->RaycastTarget = false;
    cell->_skinImg = Engine::RefOf(thumb);
    cell->_name = Engine::RefOf(Label(t, "Name", "", 28.0f, {200.0f, 44.0f}, {-30.0f, 0.0f}, Ink));
    auto* btn = Engine::UiFactory::CreateButton("Btn", t, "", {170.0f, 96.0f}, {0.26f, 0.63f, 0.33f, 1.0f},
                                                Engine::Colors::White, {175.0f, 0.0f});
    auto* coin = SvgSpriteLibrary::CreateImage("Coin", &btn->GetTransform(), "Sprites/Item/coin",
                                               {40.0f, 40.0f}, {-55.0f, 0.0f});
    coin->RaycastTarget = false;
    cell->_btnCoinIcon = Engine::RefOf(&coin->GetGameObject());
    // Two lines for "Complete\nLevel n".
    auto* btnText = Engine::UiFactory::CreateText("BtnText", &btn->GetTransform(), "", 24.0f, {150.0f, 80.0f},
                                                  Engine::Colors::White);
    // Set up by hand where the other texts use Label: the centred alignment has to hold for the
    // two-line text, and the shift of 10 moves it away from the coin on the left.
    btnText->SetAlignment(Engine::TextAnchor::MiddleCenter);
    btnText->GetRectTransform()->SetAnchoredPosition({10.0f, 0.0f});
    btnText->RaycastTarget = false;
    cell->_btnText = Engine::RefOf(btnText);
    cell->_btn = Engine::RefOf(btn);
    // Takes the same place and width as the button, so the two would overlap if both were visible.
    cell->_equipText =
        Engine::RefOf(Label(t, "Equipped", "Equipped", 26.0f, {170.0f, 44.0f}, {175.0f, 0.0f}, Ink));
    return cell;
}

// Makes the title, two tabs, two lists in the same place and the unlock overlay. SkinVM sits on
// the same object as SkinPanelVM and gets the tabs, lists and cell template; the panel's view
// model receives a reference to it.
SkinPanelVM* BuildSkinPanel(Engine::Transform* strip, float height) {
    auto* panel = Engine::UiFactory::CreateRect("SkinPanel", strip, {Width, height});
    panel->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    panel->SetPivot({0.0f, 0.5f});
    auto* t = &panel->GetGameObject().GetTransform();
    auto* vm = panel->GetGameObject().AddComponent<SkinPanelVM>();
    Label(t, "Title", "Skins", 44.0f, {400.0f, 64.0f}, {0.0f, height / 2 - 50.0f}, Ink);
    auto* skin = panel->GetGameObject().AddComponent<Kel::Skin::SkinVM>();
    auto* pieceTab = Engine::UiFactory::CreateButton("PieceTab", t, "Pieces", {250.0f, 70.0f}, TabOn, Ink,
                                                     {-135.0f, height / 2 - 130.0f});
    auto* bgTab = Engine::UiFactory::CreateButton("BgTab", t, "Backgrounds", {250.0f, 70.0f}, TabOn, Ink,
                                                  {135.0f, height / 2 - 130.0f});
    skin->_pieceTab = Engine::RefOf(pieceTab);
    skin->_bgTab = Engine::RefOf(bgTab);
    auto list = [&](const char* name) {
        // The list is 200 shorter than the panel and moved down by 80, so its top is 180 below the
        // panel's top, 15 under the tabs, and its bottom is 20 above the panel's bottom.
        auto* scroll = Engine::UiFactory::CreateScrollView(name, t, {580.0f, height - 200.0f}, 16.0f);
        scroll->GetGameObject().GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, -80.0f});
        auto* content = scroll->Content();
        // Lets the cells keep their own height of 150 instead of having the layout set it.
        if (auto* layout = content->GetGameObject().GetComponent<Engine::VerticalLayoutGroup>())
            layout->ChildControlHeight = false;
        return content;
    };
    auto* pieceContent = list("PieceList");
    auto* bgContent = list("BgList");
    // The lambda returns the content, so the list's rect is reached as the content's direct
    // parent. This relies on how CreateScrollView nests its objects: another level in between
    // would change which rect is stored.
    skin->_pieceList = Engine::RefOf(pieceContent->GetGameObject()
                                         .GetTransform()
                                         .Parent()
                                         ->GetGameObject()
                                         .GetComponent<Engine::RectTransform>());
    skin->_bgList = Engine::RefOf(bgContent->GetGameObject()
                                      .GetTransform()
                                      .Parent()
                                      ->GetGameObject()
                                      .GetComponent<Engine::RectTransform>());
    skin->_pieceContent = Engine::RefOf(pieceContent);
    skin->_bgContent = Engine::RefOf(bgContent);
    skin->_cellTemplate = [](Engine::Transform* parent) { return MakeSkinCell(parent); };

    // The unlock overlay over the whole panel.
    auto* overlay =
        Engine::UiFactory::CreateImage("SkinUnlock", t, {Width, height}, {0.0f, 0.0f, 0.0f, 0.6f});
    auto* anim = overlay->GetGameObject().AddComponent<Kel::Skin::SkinUnlockAnimView>();
    auto* shown =
        SvgSpriteLibrary::CreateImage("Skin", &overlay->GetTransform(), "", {260.0f, 260.0f}, {0.0f, 60.0f});
    shown->RaycastTarget = false;
    anim->_skin = Engine::RefOf(shown);
    Label(&overlay->GetTransform(), "Title", "New Skin!", 48.0f, {400.0f, 70.0f}, {0.0f, 250.0f},
          Engine::Colors::White);
    anim->_closeBtn = Engine::RefOf(
        Engine::UiFactory::CreateButton("CloseBtn", &overlay->GetTransform(), "OK", {220.0f, 84.0f},
                                        {0.26f, 0.63f, 0.33f, 1.0f}, Engine::Colors::White, {0.0f, -160.0f}));
    // "Show" fades the overlay in and pops the skin; "Hide" fades it out.
    auto* group = overlay->GetGameObject().AddComponent<Engine::CanvasGroup>();
    auto* animator = overlay->GetGameObject().AddComponent<Engine::Animator>();
    animator->AddState(Kel::Skin::SkinUnlockAnimView::ShowState, 0.35f);
    animator->AddState(Kel::Skin::SkinUnlockAnimView::HideState, 0.25f);
    // The samplers outlive this function, so they hold weak references and check them; an
    // animation still running after the objects are gone then does nothing.
    auto groupRef = Engine::RefOf(group);
    auto shownRef = Engine::RefOf(shown);
    animator->SetStateSampler(Kel::Skin::SkinUnlockAnimView::ShowState, [groupRef, shownRef](float t) {
        // Clamped first, so a time outside 0 to 1 cannot push the alpha or the easing past their
        // ends.
        t = std::clamp(t, 0.0f, 1.0f);
        if (auto* g = groupRef.Get())
            g->Alpha = t;
        if (auto* img = shownRef.Get()) {
            // OutBack starts at 0, swings a little above 1 and settles at 1, which gives the pop;
            // the alpha above stays linear, 0.5 at half time.
            const float s = Engine::EvaluateEase(Engine::Ease::OutBack, t);
            img->GetTransform().SetLocalScale(glm::vec3(s, s, 1.0f));
        }
    });
    animator->SetStateSampler(Kel::Skin::SkinUnlockAnimView::HideState, [groupRef](float t) {
        if (auto* g = groupRef.Get())
            g->Alpha = 1.0f - std::clamp(t, 0.0f, 1.0f);
    });
    anim->_anim = Engine::RefOf(animator);
    skin->_unlockAnim = Engine::RefOf(anim);
    vm->_skin = Engine::RefOf(skin);
    return vm;
}

// One footer tab, used as PanelFooterView's button template. It starts in the off colour, the same
// value the view gets as _offColor, so it looks unselected from the start.
PanelFooterBtnView* MakeTab(Engine::Transform* parent) {
    auto* bg = SvgSpriteLibrary::CreateImage("Tab", parent, "Sprites/PanelFooter/tab", {150.0f, 100.0f});
    bg->SetColor(TabOff);
    auto& go = bg->GetGameObject();
    auto* toggle = go.AddComponent<Engine::Toggle>();
    toggle->SetTargetGraphic(bg);
    auto* icon = SvgSpriteLibrary::CreateImage("Icon", &go.GetTransform(), "", {64.0f, 64.0f}, {0.0f, -4.0f});
    icon->RaycastTarget = false;
    auto* lock =
        SvgSpriteLibrary::CreateImage("Lock", &go.GetTransform(), "Sprites/PanelFooter/lock", {56.0f, 56.0f});
    lock->RaycastTarget = false;
    lock->SetEnabled(false);
    auto* btn = go.AddComponent<PanelFooterBtnView>();
    btn->_bg = Engine::RefOf(bg);
    btn->_onColor = TabOn;
    btn->_offColor = TabOff;
    btn->_icon = Engine::RefOf(icon);
    btn->_lockIcon = Engine::RefOf(lock);
    return btn;
}

} // namespace

// Order matters here: the panels must exist before the mover can take their rects, and the input
// blocker is added to the canvas last so that it comes after everything it has to cover.
HomeSceneVM* HomeSceneBuilder::Build() {
    auto* canvas = Engine::UiFactory::CreateCanvas("HomeCanvas", 0, GlobalParameter::ScreenSize);
    canvas->AddComponent<WideScreenResize>();
    auto* root = &canvas->GetTransform();
    Engine::UiFactory::CreateImage("Background", root, {0.0f, 0.0f}, Sky)
        ->GetComponent<Engine::RectTransform>()
        ->StretchToParent();

    auto* vmObject = Engine::GameObject::Create("HomeSceneVM", root);
    auto* vm = vmObject->AddComponent<HomeSceneVM>();

    // The strip of panels between the header and the footer.
    const float panelHeight = Height - HeaderHeight - FooterHeight - BannerHeight;
    // Centred between unequal bars: 220 units are taken at the bottom and 110 at the top, so the
    // middle moves up by (120 + 100 - 110) / 2 = 55.
    auto* viewport =
        Engine::UiFactory::CreateImage("PanelViewport", root, {Width, panelHeight}, Engine::Colors::Clear,
                                       {0.0f, (FooterHeight + BannerHeight - HeaderHeight) / 2});
    viewport->RaycastTarget = false;
    viewport->GetGameObject().AddComponent<Engine::RectMask2D>();
    auto* strip = Engine::UiFactory::CreateRect("Strip", &viewport->GetTransform(), {Width, panelHeight});
    strip->SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    strip->SetPivot({0.0f, 0.5f});
    auto* stripT = &strip->GetGameObject().GetTransform();
    auto* home = BuildHomePanel(stripT, panelHeight);
    auto* skin = BuildSkinPanel(stripT, panelHeight);
    auto* mover = strip->GetGameObject().AddComponent<PanelMoverVM>();
    mover->_root = Engine::RefOf(strip);
    // Pairs a PanelType with the rect of its panel; a further panel would need its own entry here
    // besides being built into the strip.
    mover->_panels.push_back(
        {PanelType::Home, Engine::RefOf(home->GetGameObject().GetComponent<Engine::RectTransform>())});
    mover->_panels.push_back(
        {PanelType::Skin, Engine::RefOf(skin->GetGameObject().GetComponent<Engine::RectTransform>())});
    vm->_panelMover = Engine::RefOf(mover);
    vm->_homePanel = Engine::RefOf(home);
    vm->_skinPanel = Engine::RefOf(skin);

    // Footer above the banner area.
    auto* footerRoot = Engine::UiFactory::CreateImage("Footer", root, {Width, FooterHeight}, FooterBack);
    auto* frt = footerRoot->GetRectTransform();
    frt->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    frt->SetPivot({0.5f, 0.0f});
    auto* btnRoot =
        Engine::UiFactory::CreateRect("Buttons", &footerRoot->GetTransform(), {Width, FooterHeight});
    auto* group = btnRoot->GetGameObject().AddComponent<Engine::ToggleGroup>();
    auto* hlg = btnRoot->GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    hlg->Spacing = 20.0f;
    hlg->ChildAlignment = Engine::TextAnchor::MiddleCenter;
    // Made after the button row, so it comes later among the footer's children and can cover the
    // buttons.
    auto* footerBlock = Engine::UiFactory::CreateBlocker("InputBlock", &footerRoot->GetTransform());
    auto* footer = footerRoot->GetGameObject().AddComponent<PanelFooterView>();
    footer->_toggleGroup = Engine::RefOf(group);
    footer->_btnRoot = Engine::RefOf(btnRoot);
    footer->_btnTemplate = [](Engine::Transform* parent) { return MakeTab(parent); };
    footer->_inputBlock = Engine::RefOf(footerBlock);
    footer->_root = Engine::RefOf(frt);
    // The pivot is at the footer's bottom, so y is its lower edge. Shown, that edge is at 100,
    // right on top of the banner. Hidden, it is at -120, so the 120-high footer ends exactly at
    // the screen's bottom.
    footer->_showPos = {0.0f, BannerHeight};
    footer->_hidePos = {0.0f, -FooterHeight};
    vm->_panelFooter = Engine::RefOf(footer);

    auto* banner = Engine::UiFactory::CreateImage("FooterBannerArea", root, {Width, BannerHeight},
                                                  {0.10f, 0.12f, 0.18f, 1.0f});
    auto* brt = banner->GetRectTransform();
    brt->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    brt->SetPivot({0.5f, 0.0f});
    // Flush with the bottom of the screen, in the 100 units that the panel height and the footer's
    // shown position leave free.
    brt->SetAnchoredPosition({0.0f, 0.0f});
    auto* bannerBtn = Engine::UiFactory::CreateButton("NoAdsBtn", &banner->GetTransform(), "Remove Ads",
                                                      {200.0f, 64.0f}, {0.86f, 0.33f, 0.30f, 1.0f},
                                                      Engine::Colors::White, {Width / 2 - 120.0f, 0.0f});
    vm->_footerBannerArea = Engine::RefOf(&banner->GetGameObject());
    vm->_footerBannerBtn = Engine::RefOf(bannerBtn);

    auto* block = Engine::UiFactory::CreateBlocker("InputBlock", root);
    vm->_inputBlock = Engine::RefOf(&block->GetGameObject());

    vm->_loginBonus = Engine::RefOf(vmObject->AddComponent<Kel::LoginBonus::LoginBonusVM>());
    return vm;
}

void HomeSceneBuilder::RegisterTemplates(Engine::Runtime& runtime) {
    // Build does not instantiate the login bonus popup; it is registered here with the badge so
    // that it can be created later.
    LoginBonusPopupTemplate::Register(runtime);
    Kel::WinStreak::WinStreakBadgeTemplate::Register(runtime);
}

} // namespace ProjectName::Home
