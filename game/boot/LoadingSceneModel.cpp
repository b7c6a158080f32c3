#include "game/boot/LoadingSceneModel.h"

#include "app/resource/KelAppVersion.h"
#include "app/scene/HomeSceneContext.h"
#include "app/scene/InGameSceneContext.h"
#include "data/service/ParameterService.h"
#include "data/service/PlayerService.h"
#include "data/service/VersionService.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/wallet/WalletService.h"

namespace ProjectName::Loading {

LoadingSceneModel::LoadingSceneModel() : AppVersion(KelAppVersion::GetAppVersion()) {}

std::string LoadingSceneModel::MasterEnv() const {
    return PlayerService::I().GetDisplayMasterEnv();
}

int LoadingSceneModel::GameMasterVersion() const {
    return VersionService::I().GetGameMasterVersion();
}

void LoadingSceneModel::TryFirstBootProcess() {
    if (PlayerService::I().FirstBootTime() != 0)
        return;
    WalletService::I().AddCoin(ParameterService::I().GetInt("first_boot_coin"));
    PlayerService::I().SaveFirstBootTime();
}

std::shared_ptr<ISceneContext> LoadingSceneModel::GetNextSceneContext() const {
    const int total = NormalStageService::I().TotalCount();
    auto& params = ParameterService::I();
    if (total < params.GetInt("boot_direct_ingame_stage_level"))
        return std::make_shared<InGame::InGameSceneContext>(InGame::StageType::Normal, total);
    if (params.GetBool("is_home_outgame"))
        return std::make_shared<Home::HomeSceneContext>(false);
    return std::make_shared<Home::SimpleHomeSceneContext>();
}

} // namespace ProjectName::Loading
