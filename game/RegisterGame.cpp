#include "game/RegisterGame.h"

#include "app/settings/GlobalSceneName.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/boot/LoadingScene.h"
#include "game/home_simple/SimpleHomeScene.h"
#include "game/stage/InGameScene.h"

std::string RegisterGame(Engine::Runtime& runtime) {
    LoadingScene::Register(runtime);
    ProjectName::InGame::InGameScene::Register(runtime);
    ProjectName::Home::SimpleHomeScene::Register(runtime);
    // Until the full home scene exists, its route opens the reduced home, so that no route leads nowhere.
    if (!runtime.Scenes().IsRegistered(GlobalSceneName::Home_OutGame))
        runtime.Scenes().Register(GlobalSceneName::Home_OutGame, ProjectName::Home::SimpleHomeScene::Build);
    return GlobalSceneName::Loading;
}
