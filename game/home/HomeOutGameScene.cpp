#include "game/home/HomeOutGameScene.h"

#include "app/settings/GlobalSceneName.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "outgame/home/HomeSceneBuilder.h"
#include "outgame/home/HomeSceneVM.h"
#include "shop_services/ads/AdService.h"

namespace {

void Build(Engine::Scene& /*scene*/) {
    auto* vm = ProjectName::Home::HomeSceneBuilder::Build();
    vm->ShowBannerBottom = [] { AdService::I().ShowBannerBottom(); };
    vm->HideBannerBottom = [] { AdService::I().HideBannerBottom(); };
}

} // namespace

void HomeOutGameScene::Register(Engine::Runtime& runtime) {
    ProjectName::Home::HomeSceneBuilder::RegisterTemplates(runtime);
    runtime.Scenes().Register(GlobalSceneName::Home_OutGame, Build);
}
