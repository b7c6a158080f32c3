#pragma once

#include <memory>
#include <string>

#include "app/mvvm/Model.h"
#include "app/scene/InGameSceneContext.h"
#include "game/stage/BoosterBtnModel.h"

namespace Kel::WinStreak {
class WinStreakModel;
}

namespace ProjectName::InGame {

// What the stage HUD shows: the title, the two booster buttons, the win streak, and whether the start
// effect plays.
class InGameUIModel : public Shared::MVVM::Model {
public:
    InGameUIModel(int stageTotalCount, StageType stageType, bool isHardLevel);

    const std::string Title;
    const int StageTotalCount;
    const StageType Type;
    const bool IsHardLevel;
    std::shared_ptr<BoosterBtnModel> BombBoosterBtn;
    std::shared_ptr<BoosterBtnModel> HammerBoosterBtn;
    std::shared_ptr<Kel::WinStreak::WinStreakModel> WinStreak;
    const bool IsPlayStartEffect;

    BoosterBtnModel* Booster(BoosterType type) const;
    void Dispose() override;

    // "Level {0}" with the stage level.
    static std::string TitleOf(int stageTotalCount);
};

} // namespace ProjectName::InGame
