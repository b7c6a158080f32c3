/*
 * Fills the HUD's values once at construction and leaves most of them const, so a stage with
 * another number, type or difficulty needs a new model. The three child models it creates are
 * released together through Dispose.
 */
#include "game/stage/InGameUIModel.h"

#include "data/service/ParameterService.h"
#include "outgame/win_streak/WinStreakModel.h"

namespace ProjectName::InGame {

std::string InGameUIModel::TitleOf(int stageTotalCount) {
    return "Level " + std::to_string(stageTotalCount);
}

// The win streak is told whether the stage type is Normal. The start-effect flag is read from one
// of two parameters by difficulty, so a hard level reads "ingame_is_play_start_effect_in_hard".
InGameUIModel::InGameUIModel(int stageTotalCount, StageType stageType, bool isHardLevel)
    : Title(TitleOf(stageTotalCount)), StageTotalCount(stageTotalCount), Type(stageType),
      IsHardLevel(isHardLevel),
      BombBoosterBtn(std::make_shared<BoosterBtnModel>(BoosterType::Bomb, stageTotalCount, stageType)),
      HammerBoosterBtn(std::make_shared<BoosterBtnModel>(BoosterType::Hammer, stageTotalCount, stageType)),
      WinStreak(
          std::make_shared<Kel::WinStreak::WinStreakModel>(stageType == StageType::Normal, stageTotalCount)),
      IsPlayStartEffect(ParameterService::I().GetBool(std::string("ingame_is_play_start_effect_in_") +
                                                      (isHardLevel ? "hard" : "normal"))) {
    BombBoosterBtn->SetEnable(true);
    HammerBoosterBtn->SetEnable(true);
}

// Every type other than Bomb yields the hammer model. The pointer is borrowed and lives as long as
// the model.
BoosterBtnModel* InGameUIModel::Booster(BoosterType type) const {
    return type == BoosterType::Bomb ? BombBoosterBtn.get() : HammerBoosterBtn.get();
}

void InGameUIModel::Dispose() {
    BombBoosterBtn->Dispose();
    HammerBoosterBtn->Dispose();
    WinStreak->Dispose();
}

} // namespace ProjectName::InGame
