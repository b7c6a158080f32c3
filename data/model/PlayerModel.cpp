/*
 * Sets up, loads and lists the player's tables through one list of pointers to its own members.
 * DBModel calls Init before CacheFromDB, since the tables must exist before they are read, and
 * uses FailedTable for its error text. The table names also tell a rebuild what to carry over.
 */
#include "data/model/PlayerModel.h"

#include "data/dao/SaveMonitor.h"

namespace Shared::Database {

// The tables are still alive while this body runs, so they leave the monitor before their memory
// goes. The check avoids using a monitor that no longer exists.
PlayerModel::~PlayerModel() {
    if (SaveMonitor::HasInstance())
        SaveMonitor::I().Untrack(_tables);
}

PlayerModel::PlayerModel()
    : _tables{&PlayerInfo,         &PlayerOption,          &PlayerWallet,        &PlayerHeart,
              &PlayerProfile,      &PlayerTutorial,        &PlayerAnalytics,     &PlayerAnalyticsSentEvent,
              &PlayerReceipt,      &PlayerPurchaseProduct, &PlayerPurchaserShop, &PlayerFreeShop,
              &PlayerAdShop,       &PlayerNormalStage,     &PlayerLoginBonus,    &PlayerDailyMissionInfo,
              &PlayerDailyMission, &PlayerMissionKey,      &PlayerSkinEquip,     &PlayerSkin,
              &PlayerBooster,      &PlayerWinStreak} {
    SaveMonitor::I().Track(_tables);
}

// Every table in one transaction: a first start writes the file once, not once per table.
bool PlayerModel::Init() {
    // Cleared so that an empty name after a failed transaction means no single table was at fault.
    _failedTable.clear();
    int rc = SQLiteHelper::I().RunInTransaction([&] {
        for (auto* t : _tables)
            if (t->Init() != SQLiteHelper::Define::Ok) {
                _failedTable = t->TableName();
                return false;
            }
        return true;
    });
    if (rc != SQLiteHelper::Define::Ok && _failedTable.empty())
        _failedTable = "player_*"; // the commit of them all failed
    return rc == SQLiteHelper::Define::Ok;
}

// A failure leaves the tables before the failing one loaded; there is no undo as in the master
// groups.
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
