#pragma once

#include <memory>
#include <string>

#include "app/mvvm/Model.h"
#include "app/scene/ISceneContext.h"

namespace ProjectName::Loading {

// The boot scene's model: the version texts, the first-boot coins and the choice of the first scene.
class LoadingSceneModel : public Shared::MVVM::Model {
public:
    LoadingSceneModel();
    const std::string AppVersion;
    // "" for production.
    std::string MasterEnv() const;
    int GameMasterVersion() const;
    // Once per install: the "first_boot_coin" coins and the first boot time, saved in one transaction.
    void TryFirstBootProcess();
    // "first_boot_coin": a negative value gives none, one past what the purse can hold is cut to fit.
    static int FirstBootCoins();
    // The stage scene while the stage count is below "boot_direct_ingame_stage_level", else the full home
    // scene when "is_home_outgame" is on, else the reduced one.
    std::shared_ptr<ISceneContext> GetNextSceneContext() const;
};

} // namespace ProjectName::Loading
