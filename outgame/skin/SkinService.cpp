/*
 * Reads and writes the player's owned and equipped skins directly in the player tables, keeping no
 * copy, so each query sees the current rows. Owning a skin means having a row for it, while the
 * equipped piece and background share one row. Equipping checks ownership first, which is why Init
 * unlocks the defaults before it equips them. GetSkinDatas joins the master rows with both.
 */
#include "outgame/skin/SkinService.h"

#include "data/model/DBModel.h"

using Shared::Database::DBModel;
using Shared::Database::Player::PlayerSkinDTO;

void SkinService::Init() {
    if (!IsUnlock(DefaultPieceSkinId)) {
        Unlock(DefaultPieceSkinId);
        Unlock(DefaultBgSkinId);
    }
    // An id of 0 means that no piece skin is chosen or that there is no equip row.
    if (EquipPieceSkinId() == 0) {
        EquipPieceSkin(DefaultPieceSkinId);
        EquipBgSkin(DefaultBgSkinId);
    }
}

void SkinService::Unlock(int skinId) {
    if (IsUnlock(skinId))
        return;
    auto& table = DBModel::I().Player.PlayerSkin;
    PlayerSkinDTO row;
    row.Id = table.CreateIndex();
    row.SkinId = skinId;
    table.Save(table.Add(row));
}

bool SkinService::IsUnlock(int skinId) const {
    for (const auto& row : DBModel::I().Player.PlayerSkin.Values())
        if (row->SkinId == skinId)
            return true;
    return false;
}

bool SkinService::EquipPieceSkin(int skinId) {
    if (!IsUnlock(skinId))
        return false;
    auto& table = DBModel::I().Player.PlayerSkinEquip;
    auto* row = table.Value();
    // A skin that is already chosen needs no save, and the call still returns true.
    if (row && row->SkinId != skinId) {
        row->SkinId = skinId;
        table.SaveAll();
    }
    return true;
}

bool SkinService::EquipBgSkin(int skinId) {
    if (!IsUnlock(skinId))
        return false;
    auto& table = DBModel::I().Player.PlayerSkinEquip;
    auto* row = table.Value();
    if (row && row->BgSkinId != skinId) {
        row->BgSkinId = skinId;
        table.SaveAll();
    }
    return true;
}

bool SkinService::Equip(SkinType type, int skinId) {
    switch (type) {
    case SkinType::Background:
        return EquipBgSkin(skinId);
    case SkinType::Piece:
        return EquipPieceSkin(skinId);
    default:
        return false;
    }
}

bool SkinService::IsEquip(SkinType type, int skinId) const {
    switch (type) {
    case SkinType::Background:
        return EquipBgSkinId() == skinId;
    case SkinType::Piece:
        return EquipPieceSkinId() == skinId;
    default:
        return false;
    }
}

int SkinService::EquipPieceSkinId() const {
    const auto* row = DBModel::I().Player.PlayerSkinEquip.Value();
    return row ? row->SkinId : 0;
}

int SkinService::EquipBgSkinId() const {
    const auto* row = DBModel::I().Player.PlayerSkinEquip.Value();
    return row ? row->BgSkinId : 0;
}

std::vector<SkinData> SkinService::GetSkinDatas() const {
    std::vector<SkinData> out;
    for (const auto& row : DBModel::I().Game.Skin.Values()) {
        // Passed as not equipped for now: the check needs the type, which the constructor parses
        // from the row.
        SkinData data(row, IsUnlock(row->SkinId), false);
        data.IsEquip = IsEquip(data.Type, row->SkinId);
        out.push_back(std::move(data));
    }
    return out;
}

void SkinService::Debug_UnlockAll() {
    for (const auto& row : DBModel::I().Game.Skin.Values())
        Unlock(row->SkinId);
}

// With the ids at 0, IsUnlock no longer finds the skins owned before. The equipped ids stay as
// they were, since that table is not touched.
void SkinService::Debug_LockAll() {
    auto& table = DBModel::I().Player.PlayerSkin;
    for (const auto& row : table.Values())
        row->SkinId = 0;
    table.SaveAll();
}
