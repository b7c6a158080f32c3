/*
 * Registers the game tables with the base class, which does the reading, storing and restoring
 * through that list.
 */
#include "data/model/GameMasterModel.h"

namespace Shared::Database {

GameMasterModel::~GameMasterModel() = default;

GameMasterModel::GameMasterModel() {
    // Tables are read, stored and loaded in this order, and a table left out of the list is
    // skipped by all three.
    _tables = {&Word,
               &Parameter,
               &TenjinEvent,
               &Push,
               &IapProduct,
               &Shop,
               &ShopPack,
               &ShopPackDetail,
               &GdprPartnerLink,
               &LoginBonus,
               &StageCamera,
               &StageTutorial,
               &GimmickTutorial,
               &StageContent,
               &StageNormal,
               &StageNormalOrder,
               &Reward,
               &DailyMission,
               &Skin,
               &Booster};
}

} // namespace Shared::Database
