#include "game/RegisterGame.h"

#include "app/settings/GlobalSceneName.h"
#include "engine/core/Runtime.h"
#include "game/boot/LoadingScene.h"
#include "game/dev/DevStartScene.h"

std::string RegisterGame(Engine::Runtime& runtime) {
    LoadingScene::Register(runtime);
    return DevStartScene(runtime, GlobalSceneName::Loading);
}
