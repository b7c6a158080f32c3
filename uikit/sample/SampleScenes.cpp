/*
 * Registers the sample scenes and builds the menu, banner and tab ones. A builder first takes the
 * frame from SampleLayout::Make, then adds a view-model to the canvas object and fills its weak
 * references with the widgets it creates. The view-models don't look widgets up themselves, so a
 * reference left empty here means a button or panel that does nothing. Press handling stays in the
 * view-models, which read these references when they start, so the builders must fill them before
 * that.
 */
#include "uikit/sample/SampleScenes.h"

#include "app/button/BaseTabBtn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "uikit/sample/BannerAreaScene.h"
#include "uikit/sample/SampleLayout.h"
#include "uikit/sample/SceneExit.h"
#include "uikit/sample/TabScene.h"
#include "uikit/sample/TopScene.h"

namespace UISample {

namespace {

// The "Home" of the samples when the game has none: it hands over to the game's own start at once.
class HomeRedirect : public Engine::Component {
public:
    std::string Target;

protected:
    // Target is assigned after AddComponent returns, so this works because Start runs later than
    // AddComponent. The target must be a registered scene other than the redirect's own, or the
    // redirect would fail or lead back to itself.
    void Start() override { ExitTo(Target); }
};

Engine::Text* CenteredText(const std::string& name, Engine::Transform* parent, const std::string& text,
                           float size, const glm::vec2& box, const glm::vec2& position,
                           const Engine::Color& color = SampleLayout::Ink) {
    auto* t = Engine::UiFactory::CreateText(name, parent, text, size, box, color);
    t->SetAlignment(Engine::TextAnchor::MiddleCenter);
    t->GetRectTransform()->SetAnchoredPosition(position);
    return t;
}

// Builds a tab from three layers: the accent-coloured image is the "on" look, the paler "Off"
// image covers it, and the label is created last. The label stays empty here because TabSceneVM
// passes the caption to Init.
Engine::WeakRef<BaseTabBtn> MakeTab(const std::string& name, Engine::Transform* parent, float x,
                                    Engine::ToggleGroup* group) {
    auto* img =
        Engine::UiFactory::CreateImage(name, parent, {330.0f, 130.0f}, SampleLayout::Accent, {x, 0.0f});
    auto& go = img->GetGameObject();
    auto* off =
        Engine::UiFactory::CreateImage("Off", &go.GetTransform(), {0.0f, 0.0f}, {0.78f, 0.82f, 0.90f, 1.0f});
    // The zero size given above doesn't matter, since the cover is stretched over the whole tab.
    off->GetRectTransform()->StretchToParent();
    // The cover lies over the tab's own image, so it is kept out of raycasts and leaves presses to
    // the tab.
    off->RaycastTarget = false;
    auto* label = Engine::UiFactory::CreateText("Text", &go.GetTransform(), "", 50.0f, {300.0f, 100.0f},
                                                SampleLayout::Ink);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    auto* toggle = go.AddComponent<Engine::Toggle>();
    // Sharing one group is what makes the three toggles a single choice.
    toggle->SetGroup(group);
    auto* tab = go.AddComponent<BaseTabBtn>();
    tab->_offImg = Engine::RefOf(off);
    tab->_text = Engine::RefOf(label);
    return Engine::RefOf(tab);
}

} // namespace

void SampleScenes::Register(Engine::Runtime& runtime, const std::string& homeScene) {
    auto& scenes = runtime.Scenes();
    scenes.Register(SceneName::UISample_00_Top, BuildTop);
    scenes.Register(SceneName::UISample_01_BannerArea, BuildBannerArea);
    scenes.Register(SceneName::UISample_02_List, BuildList);
    scenes.Register(SceneName::UISample_03_Grid, BuildGrid);
    scenes.Register(SceneName::UISample_04_Tab, BuildTab);
    scenes.Register(SceneName::UISample_05_SlideBox, BuildSlideBox);
    // A "Home" that the game registered earlier is kept, so the game's scenes have to be
    // registered before this call. The lambda copies homeScene because it runs when the scene is
    // built, after this function's argument may be gone.
    if (!scenes.IsRegistered(SceneName::Home))
        scenes.Register(SceneName::Home, [homeScene](Engine::Scene&) {
            auto* go = Engine::GameObject::Create("HomeRedirect");
            go->AddComponent<HomeRedirect>()->Target = homeScene;
        });
    // The list, grid and slide box scenes refer to their templates by name, so the templates are
    // registered together with the scenes.
    RegisterTemplates(runtime);
}

void SampleScenes::BuildTop(Engine::Scene&) {
    auto screen = SampleLayout::Make("UI Samples");
    auto* vm = screen.Root->AddComponent<TopSceneVM>();
    vm->_backBtn = screen.Back;
    vm->_bannerArea = screen.BannerArea;
    // Field refers to the view-model's own member, so assigning through a const entry in the loop
    // below fills the view-model. A new menu button needs a member, a row here and a line in
    // TopSceneVM::SetEvent.
    struct Entry {
        Engine::WeakRef<BaseButton>& Field;
        const char* Name;
        const char* Label;
    };
    const Entry entries[] = {
        {vm->_bannerAreBtn, "BannerAreaBtn", "Banner area"},
        {vm->_listBtn, "ListBtn", "List"},
        {vm->_gridBtn, "GridBtn", "Grid"},
        {vm->_tabBtn, "TabBtn", "Tab"},
        {vm->_slideBoxBtn, "SlideBoxBtn", "Slide box"},
        {vm->_commonPopupBtn, "CommonPopupBtn", "Common popup"},
        {vm->_imageSlidePopupBtn, "ImageSlidePopupBtn", "Image slide popup"},
        {vm->_rectangleBannerAdPopupBtn, "RectangleBannerAdPopupBtn", "Banner ad popup"},
    };
    // Eight buttons 130 high at a step of 165 leave gaps of 35. Their centres run from 620 down to
    // 620 - 7 * 165 = -535, so the last one ends at -600, above the banner strip.
    float y = 620.0f;
    for (const auto& e : entries) {
        e.Field = SampleLayout::MakeButton(e.Name, screen.Canvas, e.Label, {760.0f, 130.0f}, {0.0f, y},
                                           SampleLayout::Accent);
        y -= 165.0f;
    }
}

void SampleScenes::BuildBannerArea(Engine::Scene&) {
    auto screen = SampleLayout::Make("Banner area");
    auto* vm = screen.Root->AddComponent<BannerAreaSceneVM>();
    vm->_backBtn = screen.Back;
    vm->_bannerArea = screen.BannerArea;
    CenteredText("Hint", screen.Canvas, "The button shows and hides the banner.", 44.0f, {960.0f, 120.0f},
                 {0.0f, 300.0f});
    vm->_tglBannerAreaBtn =
        SampleLayout::MakeButton("TglBannerAreaBtn", screen.Canvas, "Banner area on / off", {760.0f, 150.0f},
                                 {0.0f, 0.0f}, SampleLayout::Accent);
}

void SampleScenes::BuildTab(Engine::Scene&) {
    auto screen = SampleLayout::Make("Tab");
    auto* vm = screen.Root->AddComponent<TabSceneVM>();
    vm->_backBtn = screen.Back;
    vm->_bannerArea = screen.BannerArea;
    auto* bar = Engine::UiFactory::CreateRect("Tabs", screen.Canvas, {1080.0f, 130.0f}, {0.0f, 680.0f});
    auto* group = bar->GetGameObject().AddComponent<Engine::ToggleGroup>();
    // Tabs 330 wide at a step of 350 leave gaps of 20, and the outer edges at -515 and 515 stay
    // inside the 1080 bar.
    vm->_tab01Btn = MakeTab("Tab01Btn", &bar->GetTransform(), -350.0f, group);
    vm->_tab02Btn = MakeTab("Tab02Btn", &bar->GetTransform(), 0.0f, group);
    vm->_tab03Btn = MakeTab("Tab03Btn", &bar->GetTransform(), 350.0f, group);
    const Engine::Color colors[] = {
        {0.99f, 0.86f, 0.70f, 1.0f}, {0.76f, 0.92f, 0.78f, 1.0f}, {0.80f, 0.84f, 0.98f, 1.0f}};
    // Pointers to the view-model's members let the loop fill them by index; the order must match
    // the tabs, or a tab would show another one's panel.
    Engine::WeakRef<Engine::GameObject>* panels[] = {&vm->_panel01, &vm->_panel02, &vm->_panel03};
    for (int i = 0; i < 3; ++i) {
        const std::string n = "0" + std::to_string(i + 1);
        auto* panel = Engine::UiFactory::CreateImage("Panel" + n, screen.Canvas, {1000.0f, 1200.0f},
                                                     colors[i], {0.0f, -60.0f});
        CenteredText("Text", &panel->GetTransform(), "Panel " + n, 80.0f, {700.0f, 140.0f}, {0.0f, 0.0f});
        // Starts with the first panel alone, matching the model's initial Tab_01. The model
        // announces changes only, so nothing would correct a different start before the first
        // selection.
        panel->GetGameObject().SetActive(i == 0);
        *panels[i] = Engine::RefOf(&panel->GetGameObject());
    }
}

} // namespace UISample
