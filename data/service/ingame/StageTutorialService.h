#pragma once

#include <memory>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "data/master/game/StageTutorialDAO.h"

namespace Shared::Service::InGame {

// Tutorial hand positions by tutorial id.
class StageTutorialService : public Shared::Singleton<StageTutorialService> {
public:
    using Row = std::shared_ptr<Database::Game::StageTutorialDTO>;
    // Every stage_tutorial row of the id, in file order (a fresh list).
    std::vector<Row> GetStageTutorial(int tutorialId) const;

private:
    friend class Shared::Singleton<StageTutorialService>;
    StageTutorialService() = default;
};

} // namespace Shared::Service::InGame
