#pragma once

#include <memory>

#include "data/master/game/SkinDAO.h"
#include "outgame/item/ShopCostType.h"
#include "outgame/skin/SkinType.h"

// One skin as the skin screen needs it: its master row, parsed type and cost, and the player's state.
class SkinData {
public:
    using Row = std::shared_ptr<const Shared::Database::Game::SkinDTO>;

    SkinData(Row dto, bool isUnlock, bool isEquip);

    Row Dto;
    SkinType Type = SkinType::None;
    ShopCostType CostType = ShopCostType::Free;
    bool IsUnlock = false;
    bool CanUnlock = false;
    bool IsEquip = false;

    int SkinId() const { return Dto ? Dto->SkinId : 0; }
};
