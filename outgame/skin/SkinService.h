#pragma once

#include <vector>

#include "app/mvvm/Singleton.h"
#include "outgame/skin/SkinData.h"
#include "outgame/skin/SkinType.h"

// Owned skins (player_skin, one row per skin) and the equipped piece and background skins
// (player_skin_equip). The first start owns and equips piece skin 1 and background skin 1001.
class SkinService : public Shared::Singleton<SkinService> {
public:
    static constexpr int DefaultPieceSkinId = 1;
    static constexpr int DefaultBgSkinId = 1001;

    // Gives and equips the two defaults when they are missing.
    void Init();
    // Adds an owned row (saved alone); a skin already owned is left alone.
    void Unlock(int skinId);
    bool IsUnlock(int skinId) const;
    // False (nothing changed) for a skin not owned; the equip row is saved only when the choice changes.
    bool EquipPieceSkin(int skinId);
    bool EquipBgSkin(int skinId);
    // Background or piece; None gives false.
    bool Equip(SkinType type, int skinId);
    bool IsEquip(SkinType type, int skinId) const;
    int EquipPieceSkinId() const;
    int EquipBgSkinId() const;
    // One entry per master row, in the master's order.
    std::vector<SkinData> GetSkinDatas() const;

    void Debug_UnlockAll();
    // Every owned row's skin id set to 0 (the rows stay), saved.
    void Debug_LockAll();

private:
    friend class Shared::Singleton<SkinService>;
    SkinService() = default;
};
