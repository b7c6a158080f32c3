/*
 * Turns a skin's ownership, cost and level condition into one display state and one button text.
 * The stage count is taken once, in the constructor; later changes come through the setters, which
 * recompute both values through ChangeState. Whether the skin can be bought now is kept beside the
 * state, not in it.
 */
#include "outgame/skin_screen/SkinCellModel.h"

#include "app/util/EnumExt.h"
#include "data/model/DBModel.h"

namespace {

SkinCellModel::ShopRow FindShopRow(int shopId) {
    if (shopId <= 0)
        return nullptr;
    for (const auto& row : Shared::Database::DBModel::I().Game.Shop.Values())
        if (row->ShopId == shopId)
            return row;
    return nullptr;
}

// Only plain file names: no separators, no parent steps, nothing absolute.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find(':') == std::string::npos;
}

} // namespace

SkinCellModel::SkinCellModel(SkinData data, int stageTotalCount) : Data(std::move(data)) {
    const auto& row = Data.Dto;
    ShopData = row ? FindShopRow(row->ShopId) : nullptr;
    IsUnlock = Data.IsUnlock;
    IsEquip = Data.IsEquip;
    // The level itself counts as reached: with UnlockLevel 10, a count of 10 appears and 9 does
    // not.
    IsAppear = row && stageTotalCount >= row->UnlockLevel;
    IsPreview = IsAppear || (row && row->IsUnlockPreview == 1);
    ChangeState();
}

bool SkinCellModel::IsForSale() const {
    return Data.CostType != ShopCostType::Purchase || ShopData != nullptr;
}

std::string SkinCellModel::ThumbSpritePath() const {
    const auto& row = Data.Dto;
    if (!row || Data.Type == SkinType::None || !IsPlainName(row->Name))
        return "";
    return "Sprites/SkinThumb/" + std::string(EnumExt<SkinType>::Name(Data.Type)) + "/" + row->Name;
}

void SkinCellModel::SetUnlock(bool unlock) {
    IsUnlock = unlock;
    // Cleared here because SetCanUnlock returns early for an owned skin and would leave an old
    // true standing.
    CanUnlock = false;
    ChangeState();
}

void SkinCellModel::SetCanUnlock(int coin) {
    if (IsUnlock)
        return;
    const auto cost = Data.CostType;
    // Having exactly the price is enough. A store-priced skin ignores the coins and needs only its
    // store row.
    CanUnlock = IsAppear && ((cost == ShopCostType::Purchase && ShopData) ||
                             (cost == ShopCostType::Coin && Data.Dto && coin >= Data.Dto->CostCount));
    ChangeState();
}

void SkinCellModel::SetEquip(bool equip) {
    IsEquip = equip;
    ChangeState();
}

void SkinCellModel::SetPriceText(std::string text) {
    _priceText = std::move(text);
    ChangeState();
}

void SkinCellModel::ChangeState() {
    StateType state = StateType::NotAppear;
    std::string text;
    // The order matters: equipped wins over owned, and owned over reached, so an owned skin below
    // its level still offers "Select".
    if (IsEquip) {
        state = StateType::Equip;
    } else if (IsUnlock) {
        state = StateType::Unequip;
        text = "Select";
    } else if (IsAppear) {
        state = StateType::Appear;
        if (Data.CostType == ShopCostType::Coin && Data.Dto)
            text = std::to_string(Data.Dto->CostCount);
        else if (Data.CostType == ShopCostType::Purchase && ShopData)
            text = _priceText;
    } else {
        state = StateType::NotAppear;
        text = "Complete\nLevel " + std::to_string(Data.Dto ? Data.Dto->UnlockLevel : 0);
    }
    // Forced even for an unchanged state: a coin change can flip CanUnlock while the state stays
    // Appear, and the cell updates its button on this notification.
    _state.SetValueAndForceNotify(state);
    _btnText.SetValue(text);
}
