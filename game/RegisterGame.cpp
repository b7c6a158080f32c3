#include "game/RegisterGame.h"

#include "app/settings/GlobalSceneName.h"
#include "engine/core/Runtime.h"
#include "game/boot/LoadingScene.h"
#include "game/home/HomeOutGameScene.h"

std::string RegisterGame(Engine::Runtime& runtime) {
    LoadingScene::Register(runtime);
    HomeOutGameScene::Register(runtime);
    return GlobalSceneName::Loading;
}
