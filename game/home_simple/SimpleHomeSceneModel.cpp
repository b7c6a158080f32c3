/*
 * Takes the stage count once at construction, so the level on the play button and the stage that
 * it opens are the same number.
 */
#include "game/home_simple/SimpleHomeSceneModel.h"

#include "ingame/stage_progress/NormalStageService.h"

namespace ProjectName::Home {

SimpleHomeSceneModel::SimpleHomeSceneModel() : NormalStageTotalCount(NormalStageService::I().TotalCount()) {}

std::shared_ptr<InGame::InGameSceneContext> SimpleHomeSceneModel::GetInGameSceneContext() const {
    return std::make_shared<InGame::InGameSceneContext>(InGame::StageType::Normal, NormalStageTotalCount);
}

} // namespace ProjectName::Home
