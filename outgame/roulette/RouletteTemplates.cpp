/*
 * Builds the roulette's objects in code: a wheel sector, a multiplier label, the full panel and a
 * demo scene. Register stores the builders under their paths, and they run when something is
 * instantiated or the scene is loaded. The panel builder makes the visuals first, then adds the
 * view and panel components and hands them weak references to those visuals. The sectors and
 * labels are not made here; the view only receives their template paths.
 */
#include "outgame/roulette/RouletteTemplates.h"

#include "app/popup/PopupFrame.h"
#include "app/settings/GlobalParameter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/roulette/DemoScene.h"
#include "outgame/roulette/RoulettePanel.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace Kel::Roulette {

namespace {

// Twice as wide as it is high, which fits a half disc with a radius of 220.
const glm::vec2 WheelSize{440.0f, 220.0f};
// The frame sprite paints this colour around the half disc.
const Engine::Color PanelColor{51 / 255.0f, 33 / 255.0f, 79 / 255.0f, 1.0f};
const Engine::Color RewardColor{0.98f, 0.64f, 0.12f, 1.0f};

// One sector template, covering the whole wheel area so that sectors can share a centre and differ
// only in fill and rotation.
void BuildCell(Engine::GameObject& root) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta(WheelSize);
    // A plain pie: the wheel's frame, drawn over it, rounds it off to the half disc.
    auto* image = root.AddComponent<Engine::Image>();
    image->SetType(Engine::Image::ImageType::Filled);
    image->SetFillMethod(Engine::Image::FillMethod::Radial180);
    image->SetFillOrigin(0); // the pie's centre at the flat edge, sweeping from the left over the top
    image->SetFillClockwise(true);
    image->RaycastTarget = false;
    // The highlight has the same fill settings as the sector, so the two shapes can match. It is a
    // 40% white layer over the sector and starts inactive.
    auto* on =
        Engine::UiFactory::CreateImage("On", &root.GetTransform(), WheelSize, {1.0f, 1.0f, 1.0f, 0.4f});
    on->SetType(Engine::Image::ImageType::Filled);
    on->SetFillMethod(Engine::Image::FillMethod::Radial180);
    on->SetFillOrigin(0);
    on->SetFillClockwise(true);
    on->RaycastTarget = false;
    on->GetGameObject().SetActive(false);
}

void BuildLabel(Engine::GameObject& root) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->SetSizeDelta({90.0f, 48.0f});
    auto* text = Engine::UiFactory::CreateText("Text", &root.GetTransform(), "x1", 34.0f, {90.0f, 48.0f},
                                               Engine::Colors::White);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->RaycastTarget = false;
}

// Lays the panel out from top to bottom around its centre: title at 255, wheel at 60, reward
// button at -140 and close button at -250, all inside a height of 620. The creation order inside
// the wheel is also the drawing order: sectors, frame, labels, arrow.
void BuildPanel(Engine::GameObject& root) {
    root.SetLayer(5);
    auto* rect = root.AddComponent<Engine::RectTransform>();
    rect->StretchToParent();
    auto* back = Engine::UiFactory::CreateImage("Panel", &root.GetTransform(), {560.0f, 620.0f}, PanelColor);
    auto* panel = &back->GetTransform();
    auto* title = Engine::UiFactory::CreateText("Title", panel, "Bonus Roulette", 40.0f, {480.0f, 60.0f},
                                                Engine::Colors::White);
    title->SetAlignment(Engine::TextAnchor::MiddleCenter);
    title->GetRectTransform()->SetAnchoredPosition({0.0f, 255.0f});

    auto* wheel = Engine::UiFactory::CreateRect("Roulette", panel, {WheelSize.x + 24.0f, WheelSize.y + 16.0f},
                                                {0.0f, 60.0f});
    auto* wheelT = &wheel->GetTransform();
    auto* cells = Engine::UiFactory::CreateRect("Cells", wheelT, WheelSize);
    auto* frame = SvgSpriteLibrary::CreateImage("Frame", wheelT, "Sprites/Roulette/frame",
                                                {WheelSize.x + 24.0f, WheelSize.y + 12.0f});
    // The frame and the arrow are decoration, so they don't catch taps.
    frame->RaycastTarget = false;
    auto* labels = Engine::UiFactory::CreateRect("Labels", wheelT, WheelSize);
    // The arrow turns about the wheel's centre, the middle of its flat edge.
    auto* arrow = SvgSpriteLibrary::CreateImage("Arrow", wheelT, "Sprites/Roulette/arrow", {56.0f, 190.0f},
                                                {0.0f, -WheelSize.y / 2.0f});
    // The pivot is 19 units above the arrow's lower end (0.1 of 190) and sits at y -110, half the
    // wheel's height below its middle. With a central pivot the arrow would spin about its own
    // middle instead.
    arrow->GetRectTransform()->SetPivot({0.5f, 0.1f});
    arrow->RaycastTarget = false;

    // "+0" is just a starting text; the panel writes the real amount when its events are set.
    auto* reward = Engine::UiFactory::CreateButton("RewardBtn", panel, "+0", {320.0f, 96.0f}, RewardColor,
                                                   Engine::Colors::White, {0.0f, -140.0f});
    if (auto* label = LabelOf(reward))
        label->SetFontSize(44.0f);
    // The fully transparent background leaves only the text visible, though the button's area is
    // still 400 by 64.
    auto* close = Engine::UiFactory::CreateButton("CloseBtn", panel, "", {400.0f, 64.0f}, {0, 0, 0, 0},
                                                  Engine::Colors::White, {0.0f, -250.0f});
    if (auto* label = LabelOf(close))
        label->SetFontSize(30.0f);

    auto* view = root.AddComponent<RouletteView>();
    view->_rateCellObj = RouletteTemplates::CellPath;
    view->_textMagnificationObj = RouletteTemplates::LabelPath;
    view->_rouletteObj = Engine::RefOf(wheel);
    view->_cellParentTrn = Engine::RefOf(cells);
    view->_bonusRouletteParentTrn = Engine::RefOf(labels);
    view->_arrowTrn = Engine::RefOf(arrow->GetRectTransform());
    // The shares add up to 100, so each sector takes 20% of the half circle, or 36 degrees. The
    // multipliers mirror around the x5 in the middle: 10 coins give 20, 30, 50, 30 or 20. The two
    // empty references are for the sector object and its highlight.
    view->_magnifyRateList = {
        {20.0f, 2, {}, {}}, {20.0f, 3, {}, {}}, {20.0f, 5, {}, {}}, {20.0f, 3, {}, {}}, {20.0f, 2, {}, {}}};

    // The panel component goes on the same root as the view, so whoever instantiates the template
    // can get it straight from the returned object.
    auto* rouletteArea = root.AddComponent<RoulettePanel>();
    rouletteArea->_roulette = Engine::RefOf(view);
    rouletteArea->_rewardBtn = Engine::RefOf(reward);
    rouletteArea->_rewardBtnText = Engine::RefOf(LabelOf(reward));
    rouletteArea->_closeBtn = Engine::RefOf(close);
    rouletteArea->_closeBtnText = Engine::RefOf(LabelOf(close));
}

void BuildDemoScene(Engine::Scene&) {
    auto* canvas = Engine::UiFactory::CreateCanvas("Canvas", 0, GlobalParameter::ScreenSize);
    auto* bg = Engine::UiFactory::CreateImage("Background", &canvas->GetTransform(), {0.0f, 0.0f},
                                              {0.55f, 0.78f, 0.93f, 1.0f});
    // The zero size given above doesn't matter, as the background is stretched over the canvas.
    bg->GetRectTransform()->StretchToParent();
    // The panel is made through its registered path, so the demo goes through the same template as
    // other users of it.
    auto* made = Engine::Runtime::Current().GetResources().Instantiate(RouletteTemplates::PanelPath,
                                                                       &canvas->GetTransform());
    auto* demo = Engine::GameObject::Create("DemoScene")->AddComponent<DemoScene>();
    // If the panel could not be made the reference stays empty, and the demo's Start then returns
    // without doing anything.
    demo->_roulettePanel = Engine::RefOf(made ? made->GetComponent<RoulettePanel>() : nullptr);
}

} // namespace

// The panel and the demo scene refer to other templates by path only, and those are looked up
// later, so the order of these registrations doesn't matter.
void RouletteTemplates::Register(Engine::Runtime& runtime) {
    auto& resources = runtime.GetResources();
    resources.RegisterTemplate(CellPath, BuildCell);
    resources.RegisterTemplate(LabelPath, BuildLabel);
    resources.RegisterTemplate(PanelPath, BuildPanel);
    runtime.Scenes().Register(DemoSceneName, BuildDemoScene);
}

} // namespace Kel::Roulette
