#pragma once

#include <memory>

#include "app/mvvm/Singleton.h"
#include "data/master/game/GimmickTutorialDAO.h"

namespace Shared::Service::InGame {

// The gimmick tutorial popup by tutorial id.
class GimmickTutorialService : public Shared::Singleton<GimmickTutorialService> {
public:
    using Row = std::shared_ptr<Database::Game::GimmickTutorialDTO>;
    // The first gimmick_tutorial row of the id, or null.
    Row GetGimmickTutorial(int tutorialId) const;

private:
    friend class Shared::Singleton<GimmickTutorialService>;
    GimmickTutorialService() = default;
};

} // namespace Shared::Service::InGame
