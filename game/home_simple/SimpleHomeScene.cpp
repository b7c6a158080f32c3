/*
 * Builds the reduced home screen in code: a background, a play button and a settings button, plus
 * the view-model that drives them. Build lays out the widgets and hands weak references to
 * SimpleHomeSceneVM, which adds the label text and the click handling. Register ties Build to the
 * scene name that the router loads.
 */
#include "game/home_simple/SimpleHomeScene.h"

#include "app/settings/GlobalParameter.h"
#include "app/settings/GlobalSceneName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/home_simple/SimpleHomeSceneVM.h"
#include "game/stage/StageStyle.h"

namespace ProjectName::Home {

void SimpleHomeScene::Build(Engine::Scene& /*scene*/) {
    auto* canvas = Engine::UiFactory::CreateCanvas("HomeCanvas", 0, GlobalParameter::ScreenSize);
    auto* root = &canvas->GetTransform();
    auto* background =
        Engine::UiFactory::CreateImage("Background", root, {0.0f, 0.0f}, {0.55f, 0.78f, 0.93f, 1.0f});
    // Stretching replaces the zero size given above. The background takes no raycasts, so it
    // cannot catch a tap.
    background->GetRectTransform()->StretchToParent();
    background->SetSpritePath("Sprites/InGame/home_background");
    background->RaycastTarget = false;
    auto* play =
        Engine::UiFactory::CreateButton("InGameBtn", root, "", {380.0f, 120.0f}, InGame::StageStyle::Play,
                                        Engine::Colors::White, {0.0f, -260.0f});
    play->GetComponent<Engine::Image>()->SetSpritePath("Sprites/InGame/button");
    // Relies on the button having a child named "Text" with a text component; neither step is
    // checked. The label starts empty and is filled by SimpleHomeSceneVM::InitAsync.
    auto* label = play->GetTransform().Find("Text")->GetGameObject().GetComponent<Engine::Text>();
    label->SetFontSize(48.0f);
    // Measured from the centre, the button reaches 282 across and 422 up, inside the 320 by 568
    // half-size of the reference screen.
    auto* settings =
        Engine::UiFactory::CreateButton("SettingBtn", root, "", {84.0f, 84.0f}, InGame::StageStyle::Round,
                                        Engine::Colors::White, {240.0f, 380.0f});
    auto* icon = Engine::UiFactory::CreateImage("Icon", &settings->GetTransform(), {56.0f, 56.0f});
    icon->SetSpritePath("Sprites/Header/setting");
    // The icon lies over the button, so it lets taps through to the button below.
    icon->RaycastTarget = false;

    auto* vm = Engine::GameObject::Create("SimpleHomeSceneVM")->AddComponent<SimpleHomeSceneVM>();
    // Set before the view-model binds its events: SetEvent skips a button whose reference is
    // empty, and that button would then do nothing.
    vm->_inGameBtn = Engine::RefOf(play);
    vm->_inGameBtnText = Engine::RefOf(label);
    vm->_settingBtn = Engine::RefOf(settings);
}

void SimpleHomeScene::Register(Engine::Runtime& runtime) {
    runtime.Scenes().Register(GlobalSceneName::Home_Simple, Build);
}

} // namespace ProjectName::Home
