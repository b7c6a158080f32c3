/*
 * Assembles the stage scene in code. Build creates the camera and light, the background, the game
 * and board objects and the HUD, and last the scene's view-model, which receives weak references
 * to the parts it drives. No stage data is read here; the view-model gets its model later.
 * Register has to run before the scene or one of its popups is opened.
 */
#include "game/stage/InGameScene.h"

#include "app/settings/GlobalParameter.h"
#include "app/settings/GlobalSceneName.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/PhysicsRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneManager.h"
#include "game/stage/BackgroundView.h"
#include "game/stage/HudBuilder.h"
#include "game/stage/InGameSceneVM.h"
#include "game/stage/InGameUIVM.h"
#include "game/stage/StagePopupTemplates.h"
#include "game/stage/StageRewardVideo.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/game_state/GameVM.h"
#include "ingame/game_state/GameView.h"

namespace ProjectName::InGame {

namespace {
Engine::Camera* BuildCamera() {
    auto* camObj = Engine::GameObject::Create("Main Camera");
    // Turned by 90 degrees around x, the camera looks along the vertical axis; being orthographic,
    // it shows pieces at the same size whatever their distance.
    camObj->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto* camera = camObj->AddComponent<Engine::Camera>();
    camera->Orthographic = true;
    camera->BackgroundColor = {0.16f, 0.2f, 0.28f, 1.0f};
    // Taps that no HUD element or popup takes reach the board's colliders.
    camObj->AddComponent<Engine::PhysicsRaycaster>();
    auto* lightObj = Engine::GameObject::Create("Light");
    // The direction is normalized first, as (-0.4, -1, 0.3) has a length of about 1.12.
    lightObj->GetTransform().SetRotation(Engine::LookRotation(glm::normalize(glm::vec3(-0.4f, -1.0f, 0.3f))));
    lightObj->AddComponent<Engine::Light>();
    return camera;
}
} // namespace

void InGameScene::Build(Engine::Scene& /*scene*/) {
    auto* camera = BuildCamera();
    // The background is created for this camera, so the camera has to exist first.
    auto* background = Misc::BackgroundView::Create(*camera);

    auto* gameObj = Engine::GameObject::Create("Game");
    auto* game = gameObj->AddComponent<SampleGameEngine::GameVM>();
    auto* boardObj = Engine::GameObject::Create("PuzzleBoard");
    game->_puzzleBoard = Engine::RefOf(boardObj->AddComponent<PuzzleBoardVM>());

    auto* hud = HudBuilder::Build();

    auto* vmObj = Engine::GameObject::Create("InGameSceneVM");
    // StageRewardVideo must sit on the same object as the view-model, because ReviveByVideo looks
    // it up there with GetComponent.
    vmObj->AddComponent<StageRewardVideo>();
    auto* vm = vmObj->AddComponent<InGameSceneVM>();
    vm->_ui = Engine::RefOf(hud);
    vm->_game = Engine::RefOf(game);
    vm->_background = Engine::RefOf(background);
#ifdef KEL_DEV_RELOAD_KEY
    // Development builds: the R key reloads the stage, and two buttons clear or fail it at once.
    vm->_reloadKeyEnabled = true;
    game->_view = Engine::RefOf(HudBuilder::AddDeveloperButtons(*hud));
#endif
}

void InGameScene::Register(Engine::Runtime& runtime) {
    // The popup templates are registered along with the scene, so one call makes the stage ready
    // to open.
    StagePopupTemplates::Register(runtime);
    runtime.Scenes().Register(GlobalSceneName::InGame, Build);
}

} // namespace ProjectName::InGame
