/*
 * Answers the boot's questions from the data services: which versions to show, which coins a first
 * start gives, and which scene comes next. The app version is read once at construction, while the
 * other values are read from their services at each call. LoadingSceneVM calls TryFirstBootProcess
 * before GetNextSceneContext, once the master data is loaded.
 */
#include "game/boot/LoadingSceneModel.h"

#include <algorithm>
#include <limits>

#include "app/resource/KelAppVersion.h"
#include "app/scene/HomeSceneContext.h"
#include "app/scene/InGameSceneContext.h"
#include "data/service/ParameterService.h"
#include "data/service/PlayerService.h"
#include "data/service/VersionService.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/core/Log.h"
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

// With 2147483000 coins in the purse, room is 647, so an asked 1000 is cut to 647 and an asked 500
// passes unchanged. Taking a negative balance as 0 keeps the subtraction itself from overflowing.
int LoadingSceneModel::FirstBootCoins() {
    const int asked = ParameterService::I().GetInt("first_boot_coin");
    if (asked < 0) {
        Engine::Log::Error("[Boot] A negative first_boot_coin (" + std::to_string(asked) +
                           ") is not granted.");
        return 0;
    }
    // Never past what the purse can hold.
    const int room = std::numeric_limits<int>::max() - std::max(0, WalletService::I().Coin.Value());
    if (asked > room) {
        Engine::Log::Error("[Boot] first_boot_coin (" + std::to_string(asked) + ") is cut to " +
                           std::to_string(room) + ".");
        return room;
    }
    return asked;
}

void LoadingSceneModel::TryFirstBootProcess() {
    // A stored time of 0 means the first boot has not been recorded yet; any other value makes the
    // call do nothing.
    if (PlayerService::I().FirstBootTime() != 0)
        return;
    const int coins = FirstBootCoins();
    // The coins and the time that marks them given reach the file together or not at all: saved apart, a
    // kill between the two would give them again at the next start.
    Shared::Database::SQLiteHelper::I().RunInTransaction([&] {
        // With zero coins the wallet is left alone, but the time is still saved, so the first boot
        // counts as done.
        if (coins > 0)
            WalletService::I().AddCoin(coins);
        PlayerService::I().SaveFirstBootTime();
        return true;
    });
}

std::shared_ptr<ISceneContext> LoadingSceneModel::GetNextSceneContext() const {
    const int total = NormalStageService::I().TotalCount();
    auto& params = ParameterService::I();
    // The comparison is strict: with a level of 5, a total of 4 opens the stage and a total of 5
    // goes on to the home choice.
    if (total < params.GetInt("boot_direct_ingame_stage_level"))
        return std::make_shared<InGame::InGameSceneContext>(InGame::StageType::Normal, total);
    if (params.GetBool("is_home_outgame"))
        return std::make_shared<Home::HomeSceneContext>(false);
    return std::make_shared<Home::SimpleHomeSceneContext>();
}

} // namespace ProjectName::Loading
