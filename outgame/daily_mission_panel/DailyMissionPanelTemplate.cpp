/*
 * Builds the daily-mission panel and the display's thumbnail in code and registers both builders
 * as templates. BuildPanel creates the object tree, adds the view components and fills their weak
 * references, so the views never have to look their parts up by name. Several parts start visible
 * or empty here, and DailyMissionVM::Init has to run before the panel is fit to show. BuildThumb
 * wraps another template, which must be registered by the time a thumbnail is made.
 */
#include "outgame/daily_mission_panel/DailyMissionPanelTemplate.h"

#include <cmath>

#include "app/settings/TemplatePath.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/daily_mission_panel/DailyMissionCellVM.h"
#include "outgame/daily_mission_panel/DailyMissionVM.h"
#include "outgame/daily_mission_panel/RewardIconView.h"
#include "outgame/daily_mission_panel/RewardReciveAnimView.h"
#include "outgame/item_effect/ShineEffect.h"
#include "outgame/item_view/ItemViewTemplates.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace Kel::DailyMission {

namespace {

const Engine::Color Ink{0.18f, 0.16f, 0.22f, 1.0f};
const Engine::Color PanelColor{0.98f, 0.96f, 0.91f, 1.0f};
const Engine::Color RowColor{0.93f, 0.89f, 0.80f, 1.0f};
const Engine::Color Accent{0.85f, 0.45f, 0.12f, 1.0f};
constexpr float Width = 600.0f;
// The step from one row to the next; the drawn row is 10 shorter, which leaves the gap between
// rows.
constexpr float RowHeight = 76.0f;

Engine::Text* Label(Engine::Transform* parent, const char* name, const std::string& text, float size,
                    const glm::vec2& box, const glm::vec2& pos, const Engine::Color& color,
                    Engine::TextAnchor anchor = Engine::TextAnchor::MiddleCenter) {
    return Engine::UiFactory::CreateLabel(name, parent, text, size, box, pos, color, anchor);
}

// Builds row `index`, counted from the top: the rows sit at y 50, -26 and -102 for indexes 0, 1
// and 2. The texts are placeholders until the cell is given its model.
DailyMissionCellVM* BuildCell(Engine::Transform* parent, int index) {
    auto* row = Engine::UiFactory::CreateImage("Cell" + std::to_string(index), parent,
                                               {Width - 170.0f, RowHeight - 10.0f}, RowColor,
                                               {-70.0f, 50.0f - index * RowHeight});
    row->RaycastTarget = false;
    auto* t = &row->GetTransform();
    auto* cell = row->GetGameObject().AddComponent<DailyMissionCellVM>();
    cell->_missionTitle = Engine::RefOf(
        Label(t, "Title", "", 26.0f, {300.0f, 50.0f}, {-50.0f, 0.0f}, Ink, Engine::TextAnchor::MiddleLeft));
    // Both counter texts hang under one object, so the whole counter can be switched off at once.
    // It shares its place with the check icon below.
    auto* info = Engine::UiFactory::CreateRect("ProgressInfo", t, {100.0f, 50.0f}, {165.0f, 0.0f});
    cell->_progressInfo = Engine::RefOf(&info->GetGameObject());
    // The count is right-aligned and the goal left-aligned, so they meet at the group's centre:
    // -24 + 48/2 = 0 and 26 - 52/2 = 0. A count with more digits grows to the left and the slash
    // stays put.
    cell->_progressCountText =
        Engine::RefOf(Label(&info->GetTransform(), "Progress", "0", 30.0f, {48.0f, 50.0f}, {-24.0f, 0.0f},
                            Accent, Engine::TextAnchor::MiddleRight));
    cell->_clearCountText = Engine::RefOf(Label(&info->GetTransform(), "Goal", "/0", 26.0f, {52.0f, 50.0f},
                                                {26.0f, 0.0f}, Ink, Engine::TextAnchor::MiddleLeft));
    auto* check = SvgSpriteLibrary::CreateImage("Check", t, "Sprites/DailyMission/check", {48.0f, 48.0f},
                                                {165.0f, 0.0f});
    check->RaycastTarget = false;
    cell->_checkIcon = Engine::RefOf(&check->GetGameObject());
    // Hidden from the start, since it would otherwise lie over the counter.
    check->GetGameObject().SetActive(false);
    return cell;
}

// The view model sits on the root while its _root points at the child "Panel". Hiding the panel
// therefore leaves the view model's own object active, and the sequences linked to that object are
// not tied to the panel's visibility.
void BuildPanel(Engine::GameObject& root) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({Width, 340.0f});
    auto* vm = root.AddComponent<DailyMissionVM>();

    auto* panel = Engine::UiFactory::CreateImage("Panel", &root.GetTransform(), {Width, 340.0f}, PanelColor);
    panel->RaycastTarget = false;
    auto* cg = panel->GetGameObject().AddComponent<Engine::CanvasGroup>();
    vm->_root = Engine::RefOf(panel->GetRectTransform());
    vm->_cg = Engine::RefOf(cg);
    auto* p = &panel->GetTransform();
    Label(p, "Title", "Daily Missions", 34.0f, {320.0f, 50.0f}, {-120.0f, 130.0f}, Ink,
          Engine::TextAnchor::MiddleLeft);
    vm->_remainingTimeText = Engine::RefOf(Label(p, "RemainTime", "", 26.0f, {180.0f, 44.0f},
                                                 {180.0f, 130.0f}, Accent, Engine::TextAnchor::MiddleRight));
    // The order matters: DailyMissionVM::Init gives row i the model's cell i.
    for (int i = 0; i < DailyMissionPanelTemplate::CellCount; ++i)
        vm->_cells.push_back(Engine::RefOf(BuildCell(p, i)));

    // The day's reward box at the right, with a shine behind it.
    auto* shine =
        SvgSpriteLibrary::CreateImage("Shine", p, "Sprites/Header/shine", {120.0f, 120.0f}, {215.0f, -25.0f});
    shine->RaycastTarget = false;
    auto* shineFx = shine->GetGameObject().AddComponent<ProjectName::Common::ShineEffect>();
    // Fully transparent white, so nothing shows behind the box before the view model plays the
    // effect.
    shine->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    vm->_shinyEffect = Engine::RefOf(shineFx);
    auto* box = Engine::UiFactory::CreateRect("RewardIcon", p, {120.0f, 120.0f}, {215.0f, -25.0f});
    auto* icon = box->GetGameObject().AddComponent<RewardIconView>();
    auto* closed = SvgSpriteLibrary::CreateImage("Close", &box->GetTransform(),
                                                 "Sprites/GiftBox/giftbox_gold_close", {110.0f, 110.0f});
    closed->RaycastTarget = false;
    // This holder is never switched. RewardIconView toggles the images themselves, so the lid is
    // moved under the bottom image further down; both parents share one origin, and the lid keeps
    // its offset of 24.
    auto* opened = Engine::UiFactory::CreateRect("Open", &box->GetTransform(), {110.0f, 110.0f});
    auto* openBtm = SvgSpriteLibrary::CreateImage("Btm", &opened->GetTransform(),
                                                  "Sprites/GiftBox/giftbox_gold_open_btm", {110.0f, 110.0f});
    openBtm->RaycastTarget = false;
    auto* openTop =
        SvgSpriteLibrary::CreateImage("Top", &opened->GetTransform(), "Sprites/GiftBox/giftbox_gold_open_top",
                                      {110.0f, 110.0f}, {0.0f, 24.0f});
    openTop->RaycastTarget = false;
    // Both views are active at this point; RewardIconView::Init leaves just one of them on.
    icon->_closeView = Engine::RefOf(closed);
    icon->_openView = Engine::RefOf(openBtm);
    vm->_rewardIcon = Engine::RefOf(icon);
    // The open view is the bottom image; its lid goes with it.
    openTop->GetTransform().SetParent(&openBtm->GetTransform(), false);

    // The reward shown large over the panel.
    auto* display = Engine::UiFactory::CreateRect("RewardDisplay", &root.GetTransform(), {Width, 340.0f});
    auto* displayCg = display->GetGameObject().AddComponent<Engine::CanvasGroup>();
    // The display is as large as the panel and lies over it, so it must not take the taps meant
    // for what is below.
    displayCg->BlocksRaycasts = false;
    auto* thumbs = Engine::UiFactory::CreateRect("Thumbs", &display->GetTransform(), {Width, 200.0f});
    auto* anim = display->GetGameObject().AddComponent<Engine::Animator>();
    const auto thumbsRef = Engine::RefOf(thumbs);
    anim->AddState("Show", 0.4f);
    // One hop of the thumbnails: 0 at the start, 30 up at t = 0.5, back to 0 at t = 1. The cap at
    // 1 matters because the sine turns negative beyond it and would pull them below their place.
    // The weak reference covers a holder destroyed before the animator.
    anim->SetStateSampler("Show", [thumbsRef](float t) {
        if (auto* r = thumbsRef.Get())
            r->SetAnchoredPosition({0.0f, 30.0f * std::sin(std::fmin(t, 1.0f) * 3.14159f)});
    });
    auto* view = display->GetGameObject().AddComponent<RewardReciveAnimView>();
    view->_anim = Engine::RefOf(anim);
    view->_cg = Engine::RefOf(displayCg);
    view->_thumbRoot = Engine::RefOf(thumbs);
    // Replaces the view's default of 3. The view also multiplies its spacing by it, so thumbnails
    // stand 130 * 1.5 = 195 apart.
    view->_thumbScale = 1.5f;
    vm->_rewardReciveAnim = Engine::RefOf(view);
}

// The display's thumbnail: the shared reward thumbnail under a root of its own.
void BuildThumb(Engine::GameObject& root) {
    root.SetLayer(5);
    root.AddComponent<Engine::RectTransform>()->SetSizeDelta({120.0f, 150.0f});
    // The thumbnail becomes a child, so the display can scale and move the outer root without
    // touching the shared layout. This is why RewardReciveAnimView searches the children for the
    // ItemThumbView.
    Engine::Runtime::Current().GetResources().Instantiate(ProjectName::Common::TemplatePath::RewardThumb,
                                                          &root.GetTransform());
}

} // namespace

// The second path is the one RewardReciveAnimView copies once per reward, so it has to be known
// before a reward is shown.
void DailyMissionPanelTemplate::Register(Engine::Runtime& runtime) {
    ItemViewTemplates::Register(runtime);
    runtime.GetResources().RegisterTemplate(Path, BuildPanel);
    runtime.GetResources().RegisterTemplate(RewardReciveAnimView::THUMB_TEMPLATE_PATH, BuildThumb);
}

} // namespace Kel::DailyMission
