#include "game/RegisterGame.h"

#include "app/settings/GlobalSceneName.h"
#include "engine/core/Runtime.h"
#include "game/boot/LoadingScene.h"

std::string RegisterGame(Engine::Runtime& runtime) {
    LoadingScene::Register(runtime);
    return GlobalSceneName::Loading;
}
