/*
 * Builds the clear popup's object tree in code and registers it under Path. Build creates the
 * frame, title, badge, mission panel and buttons, and stores a reference to each part in the
 * InGameClearPopup component, which later animates and listens to them. The order of creation
 * matters where parts overlap, since later siblings are drawn over earlier ones. Register also
 * registers the two nested templates that Build instantiates.
 */
#include "outgame/second_clear_popup/InGameClearPopupTemplate.h"

#include "app/popup/PopupFrame.h"
#include "app/ui/effect/WarpTextEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/daily_mission_panel/DailyMissionPanelTemplate.h"
#include "outgame/daily_mission_panel/DailyMissionVM.h"
#include "outgame/second_clear_popup/InGameClearPopup.h"
#include "outgame/second_clear_popup/InGameClearPopupContinueBtn.h"
#include "outgame/win_streak_badge/WinStreakBadgeTemplate.h"
#include "outgame/win_streak_badge/WinStreakVM.h"

namespace Vorn::InGame {

namespace {

const Engine::Color Gold{0.96f, 0.70f, 0.13f, 1.0f};
const Engine::Color Hard{0.78f, 0.20f, 0.30f, 1.0f};

Engine::Text* Label(Engine::Transform* parent, const char* name, const std::string& text, float size,
                    const glm::vec2& box, const Engine::Color& color) {
    auto* label = Engine::UiFactory::CreateText(name, parent, text, size, box, color);
    label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    // Labels let presses through, so one lying on a button does not take its clicks.
    label->RaycastTarget = false;
    return label;
}

// One look of the continue button: a coloured area with its label.
Engine::CanvasGroup* Area(Engine::Transform* parent, const char* name, const char* text,
                          const Engine::Color& color) {
    auto* image = Engine::UiFactory::CreateImage(name, parent, {300.0f, 96.0f}, color);
    image->RaycastTarget = false;
    Label(&image->GetTransform(), "Text", text, 40.0f, {280.0f, 80.0f}, Engine::Colors::White);
    // The group fades the area and its label together, so InGameClearPopupContinueBtn::Init has
    // one alpha to set for each look.
    return image->GetGameObject().AddComponent<Engine::CanvasGroup>();
}

void Build(Engine::GameObject& root) {
    PopupFrame frame = BuildPopupFrame(root, {600.0f, 1060.0f});
    auto* panel = &frame.Panel->GetTransform();
    // The component goes on the root, and the references set below are what its Init, SetEvent and
    // PlayRewardAnim look up.
    auto* popup = root.AddComponent<InGameClearPopup>();
    popup->_anim = Engine::RefOf(frame.Anim);
    if (frame.CloseBtn)
        frame.CloseBtn->GetGameObject().SetActive(false); // the popup closes through its own buttons
    // Title and button timing is set here; ClearReward and the two delays keep their defaults.
    popup->_param.Title = {1.0f, 0.25f, 0.06f, Engine::Ease::OutBack};
    popup->_param.Btn = {1.0f, 0.25f, 0.0f, Engine::Ease::OutBack};

    auto* title = Label(panel, "Title", "STAGE CLEAR!", 64.0f, {560.0f, 110.0f}, Gold);
    title->GetRectTransform()->SetAnchoredPosition({0.0f, 440.0f});
    auto* warp = title->GetGameObject().AddComponent<Shared::UI::WarpTextEffect>();
    warp->text = Engine::RefOf(title);
    // The keys go from 0 up to 0.5 in the middle and back to 0, an arch that is the same on both
    // sides.
    warp->vertexCurve.Keys = {{0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, -2.0f, -2.0f}};
    warp->yCurveScaling = 40.0f;
    // InGameClearPopup::Init finds the WarpTextEffect through this reference, so both components
    // must sit on the same object.
    popup->_title = Engine::RefOf(title);

    auto& resources = Engine::Runtime::Current().GetResources();
    // If the badge cannot be made, _winStreak stays empty and the popup skips it, as it tests the
    // reference before each use. The mission panel below is handled in the same way.
    if (auto* badge = resources.Instantiate(Kel::WinStreak::WinStreakBadgeTemplate::Path, panel)) {
        badge->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, 215.0f});
        // The badge's own title is drawn for dark screens; on the light panel it takes the ink colour.
        std::vector<Engine::Text*> texts;
        // Inactive children are included, so a title that is hidden for now is recoloured too.
        badge->GetComponentsInChildren(texts, true);
        for (auto* child : texts)
            if (child->GetGameObject().Name() == "Title")
                child->SetColor(PopupStyle::Ink);
        popup->_winStreak = Engine::RefOf(badge->GetComponent<Kel::WinStreak::WinStreakVM>());
    }
    if (auto* missions = resources.Instantiate(Kel::DailyMission::DailyMissionPanelTemplate::Path, panel)) {
        missions->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({0.0f, -150.0f});
        popup->_dailyMission = Engine::RefOf(missions->GetComponent<Kel::DailyMission::DailyMissionVM>());
    }

    // This outer rect carries the view component and is what the popup stretches in. The button
    // inside fills it and holds both looks, so they scale together.
    auto* cont = Engine::UiFactory::CreateRect("ContinueBtn", panel, {300.0f, 96.0f}, {0.0f, -390.0f});
    auto* contView = cont->GetGameObject().AddComponent<InGameClearPopupContinueBtn>();
    // Alpha 0 makes the button itself invisible; what the player sees are the two areas placed on
    // it.
    auto* btn = Engine::UiFactory::CreateButton("Btn", &cont->GetTransform(), "", {300.0f, 96.0f},
                                                {1.0f, 1.0f, 1.0f, 0.0f});
    contView->_btnRoot = Engine::RefOf(cont);
    contView->_btn = Engine::RefOf(btn);
    // Both looks have the same size and place and start fully opaque, with the hard one on top.
    // InGameClearPopupContinueBtn::Init must run to leave one of them showing.
    contView->_normalArea = Engine::RefOf(Area(&btn->GetTransform(), "Normal", "Next", PopupStyle::Yes));
    contView->_hardArea = Engine::RefOf(Area(&btn->GetTransform(), "Hard", "Next: Hard!", Hard));
    popup->_continueBtn = Engine::RefOf(contView);

    // The home button gets a root of its own as well, because the popup hides, shows and stretches
    // the root and leaves the button alone.
    auto* homeRoot = Engine::UiFactory::CreateRect("HomeBtnRoot", panel, {240.0f, 72.0f}, {0.0f, -480.0f});
    auto* home = Engine::UiFactory::CreateButton("HomeBtn", &homeRoot->GetTransform(), "Home",
                                                 {240.0f, 72.0f}, PopupStyle::No, Engine::Colors::White);
    popup->_homeBtnRoot = Engine::RefOf(homeRoot);
    popup->_homeBtn = Engine::RefOf(home);
    popup->_homeBtnText = Engine::RefOf(LabelOf(home));

    // A clear full-screen button over everything that finishes the running stage of the animation.
    auto* skip = Engine::UiFactory::CreateButton("AnimSkipBtn", &root.GetTransform(), "", {4000.0f, 4000.0f},
                                                 {1.0f, 1.0f, 1.0f, 0.0f});
    // Made after the panel and under the root, it covers the other buttons and takes their
    // presses, so PlayRewardAnim has to hide it before they can be clicked.
    popup->_animSkipBtn = Engine::RefOf(skip);
}

} // namespace

// The nested templates are registered along with the popup, so their paths are known by the time
// Build asks for them.
void InGameClearPopupTemplate::Register(Engine::Runtime& runtime) {
    Kel::WinStreak::WinStreakBadgeTemplate::Register(runtime);
    Kel::DailyMission::DailyMissionPanelTemplate::Register(runtime);
    runtime.GetResources().RegisterTemplate(Path, Build);
}

} // namespace Vorn::InGame
