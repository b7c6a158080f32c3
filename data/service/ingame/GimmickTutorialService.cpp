/*
 * Scans the cached gimmick tutorial rows through RowLookup::First, so a repeated id yields the
 * earlier row, shared with the cache rather than copied.
 */
#include "data/service/ingame/GimmickTutorialService.h"

#include "data/model/DBModel.h"
#include "data/service/ingame/RowLookup.h"

namespace Shared::Service::InGame {

GimmickTutorialService::Row GimmickTutorialService::GetGimmickTutorial(int tutorialId) const {
    return RowLookup::First(Database::DBModel::I().Game.GimmickTutorial.Values(),
                            [&](const auto& r) { return r.TutorialId == tutorialId; });
}

} // namespace Shared::Service::InGame
