/*
 * Carries the stage type and total count to the stage scene, both fixed at construction.
 */
#pragma once

#include "app/scene/ISceneContext.h"
#include "app/settings/GlobalSceneName.h"

namespace ProjectName::InGame {

enum class StageType { Normal = 0, Special = 1 };

// Opens the stage scene with the stage to play.
class InGameSceneContext : public ISceneContext {
public:
    // The member has the same name as the enum, so the type is written with its full namespace.
    const ProjectName::InGame::StageType StageType;
    const int StageTotalCount;

    InGameSceneContext(ProjectName::InGame::StageType stageType, int stageTotalCount)
        : StageType(stageType), StageTotalCount(stageTotalCount) {}
    std::string SceneName() const override { return GlobalSceneName::InGame; }
};

} // namespace ProjectName::InGame
