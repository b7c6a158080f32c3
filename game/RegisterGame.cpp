/*
 * Has four scene classes register themselves with the runtime, then returns the start scene's name
 * as DevStartScene gives it when passed the name of the loading scene.
 */
#include "game/RegisterGame.h"

#include "app/settings/GlobalSceneName.h"
#include "engine/core/Runtime.h"
#include "game/boot/LoadingScene.h"
#include "game/dev/DevStartScene.h"
#include "game/home/HomeOutGameScene.h"
#include "game/home_simple/SimpleHomeScene.h"
#include "game/stage/InGameScene.h"

std::string RegisterGame(Engine::Runtime& runtime) {
    LoadingScene::Register(runtime);
    ProjectName::InGame::InGameScene::Register(runtime);
    ProjectName::Home::SimpleHomeScene::Register(runtime);
    HomeOutGameScene::Register(runtime);
    return DevStartScene(runtime, GlobalSceneName::Loading);
}
