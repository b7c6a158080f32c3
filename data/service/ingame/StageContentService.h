#pragma once

#include <memory>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "data/master/game/StageCameraDAO.h"
#include "data/master/game/StageContentDAO.h"

namespace Shared::Service::InGame {

// A stage's board rows and camera, by content id, from the game master.
class StageContentService : public Shared::Singleton<StageContentService> {
public:
    using ContentRow = std::shared_ptr<Database::Game::StageContentDTO>;
    using CameraRow = std::shared_ptr<Database::Game::StageCameraDTO>;

    // Every stage_content row of the id, in file order (a fresh list).
    std::vector<ContentRow> GetStageContent(int contentId) const;
    // The first stage_camera row of the id, or null.
    CameraRow GetStageCamera(int contentId) const;

private:
    friend class Shared::Singleton<StageContentService>;
    StageContentService() = default;
};

} // namespace Shared::Service::InGame
