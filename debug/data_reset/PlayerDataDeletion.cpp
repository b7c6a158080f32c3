/*
 * Drops the player's tables in one transaction, so either all of them go or none does. Only after
 * the commit are the tables untracked and Deleted set; on failure both stay untouched and error
 * gets the message.
 */
#include "debug/data_reset/PlayerDataDeletion.h"

#include "app/log/KelDebug.h"
#include "data/dao/SaveMonitor.h"
#include "data/model/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"

bool PlayerDataDeletion::Run(std::string& error) {
    auto& player = Shared::Database::DBModel::I().Player;
    auto& db = Shared::Database::SQLiteHelper::I();
    const auto names = player.TableNames();
    std::string failed;
    const int code = db.RunInTransaction([&] {
        for (const auto& name : names)
            if (!db.DropTable(name)) {
                // Returning false rolls back the tables already dropped; the name is kept for the
                // message. It stays empty when the transaction itself fails.
                failed = name;
                return false;
            }
        return true;
    });
    if (code != Shared::Database::SQLiteHelper::Define::Ok || !failed.empty()) {
        error =
            "could not delete the player data" + (failed.empty() ? std::string() : " (table " + failed + ")");
        KelDebug::LogError("debug menu: " + error);
        return false;
    }
    // Rows an earlier save could not write must not come back with the next save.
    Shared::Database::SaveMonitor::I().Untrack(player.Tables());
    Deleted() = true;
    KelDebug::Log("debug menu: player data deleted");
    return true;
}
