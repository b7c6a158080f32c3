#pragma once

#include "app/scene/ISceneContext.h"
#include "app/settings/GlobalSceneName.h"

namespace ProjectName::Home {

// Opens the full home scene; IsClearStage: the player arrives right after clearing a stage.
class HomeSceneContext : public ISceneContext {
public:
    explicit HomeSceneContext(bool isClearStage) : IsClearStage(isClearStage) {}
    const bool IsClearStage;
    std::string SceneName() const override { return GlobalSceneName::Home_OutGame; }
};

// Opens the reduced home scene.
class SimpleHomeSceneContext : public ISceneContext {
public:
    SimpleHomeSceneContext() = default;
    std::string SceneName() const override { return GlobalSceneName::Home_Simple; }
};

} // namespace ProjectName::Home
