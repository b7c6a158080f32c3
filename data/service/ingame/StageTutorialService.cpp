/*
 * Filters the cached stage tutorial rows through RowLookup::All; an unknown id gives an empty
 * list, and the rows are shared, not copied.
 */
#include "data/service/ingame/StageTutorialService.h"

#include "data/model/DBModel.h"
#include "data/service/ingame/RowLookup.h"

namespace Shared::Service::InGame {

std::vector<StageTutorialService::Row> StageTutorialService::GetStageTutorial(int tutorialId) const {
    return RowLookup::All(Database::DBModel::I().Game.StageTutorial.Values(),
                          [&](const auto& r) { return r.TutorialId == tutorialId; });
}

} // namespace Shared::Service::InGame
