/*
 * Keeps the player's booster stock in the player table and reads the booster masters beside it.
 * Init fills in starting stock through the same Add that later gains use, and saves once at the
 * end. Stock is looked up by type id with FindRow and changed in place on the table's own row, so
 * nothing is cached here.
 */
#include "outgame/booster/BoosterService.h"

#include "app/log/DebugLog.h"
#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "outgame/booster/BoosterTypeName.h"
#include "outgame/item/SafeCount.h"

using Shared::Database::DBModel;
using Shared::Database::Player::PlayerBoosterDTO;

namespace {
// The pointer is to the table's own row, so a caller's change is a change to the stock; it still
// has to be saved.
std::shared_ptr<PlayerBoosterDTO> FindRow(int typeId) {
    for (const auto& row : DBModel::I().Player.PlayerBooster.Values())
        if (row->TypeId == typeId)
            return row;
    return nullptr;
}
} // namespace

void BoosterService::Init() {
    auto& db = DBModel::I();
    const auto& masters = db.Game.Booster.Values();
    if (db.Player.PlayerBooster.Values().size() < masters.size()) {
        bool added = false;
        for (const auto& master : masters) {
            if (!FindRow(master->BoosterId)) {
                // Saving is put off here so that the whole batch costs one SaveAll below.
                Add(master->BoosterId, master->BootCount, false);
                added = true;
            }
        }
        if (added)
            db.Player.PlayerBooster.SaveAll();
    }
    UnlockAppealEnable = ParameterService::I().GetBool("booster_unlock_appeal_enable");
}

BoosterService::BoosterRow BoosterService::GetBooster(int id) const {
    for (const auto& row : DBModel::I().Game.Booster.Values())
        if (row->Id == id)
            return row;
    return nullptr;
}

BoosterService::PlayerBoosterRow BoosterService::GetPlayerBooster(int typeId) const {
    return FindRow(typeId);
}

int BoosterService::Add(int typeId, int count, bool isSave) {
    auto& table = DBModel::I().Player.PlayerBooster;
    auto row = FindRow(typeId);
    // Tested before a row is made, so a refused amount leaves no empty row behind.
    if (count < 0) {
        DebugLog::LogWarning("A negative booster amount was refused");
        return row ? row->Count : 0;
    }
    if (!row) {
        PlayerBoosterDTO made;
        made.Id = table.CreateIndex();
        made.TypeId = typeId;
        table.Add(made);
        // The count must land on the row the table holds, not on the local it was made from.
        row = table.Values().back();
    }
    // A stored negative stock counts as 0: -3 plus 5 gives 5.
    row->Count = SafeCount::Add(std::max(0, row->Count), count);
    if (isSave)
        table.Save(*row);
    return row->Count;
}

int BoosterService::Remove(BoosterType type, int count) {
    auto row = FindRow(static_cast<int>(type));
    if (!row)
        return 0;
    // No partial removal: with 2 in stock, removing 3 leaves 2 and returns 2.
    if (count < 0 || row->Count < count)
        return row->Count;
    row->Count -= count;
    DBModel::I().Player.PlayerBooster.Save(*row);
    return row->Count;
}

int BoosterService::GetCount(BoosterType type) const {
    auto row = FindRow(static_cast<int>(type));
    return row ? row->Count : 0;
}

std::map<BoosterType, int> BoosterService::GetCountAll() const {
    std::map<BoosterType, int> out;
    for (const auto& row : DBModel::I().Player.PlayerBooster.Values()) {
        auto type = static_cast<BoosterType>(row->TypeId);
        // Rows of undefined types are left out. For a duplicate type emplace keeps the first row,
        // the same one FindRow would give.
        if (!BoosterTypeName(type).empty())
            out.emplace(type, row->Count);
    }
    return out;
}
