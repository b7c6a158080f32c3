#include "data/model/PlayerModel.h"

namespace Shared::Database {

PlayerModel::~PlayerModel() = default;

PlayerModel::PlayerModel()
    : _tables{&PlayerInfo,         &PlayerOption,          &PlayerWallet,        &PlayerHeart,
              &PlayerProfile,      &PlayerTutorial,        &PlayerAnalytics,     &PlayerAnalyticsSentEvent,
              &PlayerReceipt,      &PlayerPurchaseProduct, &PlayerPurchaserShop, &PlayerFreeShop,
              &PlayerAdShop,       &PlayerNormalStage,     &PlayerLoginBonus,    &PlayerDailyMissionInfo,
              &PlayerDailyMission, &PlayerMissionKey,      &PlayerSkinEquip,     &PlayerSkin,
              &PlayerBooster,      &PlayerWinStreak} {}

bool PlayerModel::Init() {
    for (auto* t : _tables)
        if (t->Init() != SQLiteHelper::Define::Ok) {
            _failedTable = t->TableName();
            return false;
        }
    return true;
}

bool PlayerModel::CacheFromDB() {
    for (auto* t : _tables)
        if (!t->Record2Cache()) {
            _failedTable = t->TableName();
            return false;
        }
    return true;
}

std::vector<std::string> PlayerModel::TableNames() const {
    std::vector<std::string> names;
    for (auto* t : _tables)
        names.push_back(t->TableName());
    return names;
}

} // namespace Shared::Database
