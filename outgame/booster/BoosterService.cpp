#include "outgame/booster/BoosterService.h"

#include <algorithm>

#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"

using Shared::Database::DBModel;
using Shared::Database::Player::PlayerBoosterDTO;

namespace {
PlayerBoosterDTO* FindRow(int typeId) {
    for (const auto& row : DBModel::I().Player.PlayerBooster.Values())
        if (row->TypeId == typeId)
            return row.get();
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
                Add(master->BoosterId, master->BootCount, false);
                added = true;
            }
        }
        if (added)
            db.Player.PlayerBooster.SaveAll();
    }
    UnlockAppealEnable = ParameterService::I().GetBool("booster_unlock_appeal_enable");
}

int BoosterService::Add(int typeId, int count, bool isSave) {
    auto& table = DBModel::I().Player.PlayerBooster;
    PlayerBoosterDTO* row = FindRow(typeId);
    if (!row) {
        PlayerBoosterDTO made;
        made.Id = table.CreateIndex();
        made.TypeId = typeId;
        row = &table.Add(made);
    }
    row->Count += count;
    if (isSave)
        table.Save(*row);
    return row->Count;
}

int BoosterService::GetCount(BoosterType type) const {
    const auto* row = FindRow(static_cast<int>(type));
    return row ? row->Count : 0;
}
