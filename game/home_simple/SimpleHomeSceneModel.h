#pragma once

#include <memory>

#include "app/scene/InGameSceneContext.h"
#include "app/scene/SceneModel.h"

namespace ProjectName::Home {

// The reduced home: only the next stage to play.
class SimpleHomeSceneModel : public SceneModel {
public:
    SimpleHomeSceneModel();
    const int NormalStageTotalCount;
    std::shared_ptr<InGame::InGameSceneContext> GetInGameSceneContext() const;
};

} // namespace ProjectName::Home
