/*
 * Builds a skin entry by parsing the type and cost text of its master row.
 */
#include "outgame/skin/SkinData.h"

#include "app/util/EnumConvertUtil.h"

// Dto is declared first, so it already holds the moved row when Type and CostType read it; a null
// row gives None and Free.
SkinData::SkinData(Row dto, bool isUnlock, bool isEquip)
    : Dto(std::move(dto)), Type(Dto ? EnumConvertUtil::Str2Enum<SkinType>(Dto->SkinType) : SkinType::None),
      CostType(Dto ? EnumConvertUtil::Str2ShopCostType<ShopCostType>(Dto->CostType) : ShopCostType::Free),
      IsUnlock(isUnlock), IsEquip(isEquip) {}
