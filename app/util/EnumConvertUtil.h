#pragma once

#include <string_view>

#include "app/util/EnumExt.h"

// Master-data texts to enums by exact member name (or number); a failed parse gives the 0 member. The item
// and shop-cost enums live with their features, so the enum type is named at the call:
//   EnumConvertUtil::Str2ItemType<ItemType>(row.ItemType)
class EnumConvertUtil {
public:
    template <typename E> static E Str2Enum(std::string_view text) { return EnumExt<E>::TryParse(text); }
    template <typename ItemTypeEnum> static ItemTypeEnum Str2ItemType(std::string_view text) {
        return Str2Enum<ItemTypeEnum>(text);
    }
    template <typename ShopCostTypeEnum> static ShopCostTypeEnum Str2ShopCostType(std::string_view text) {
        return Str2Enum<ShopCostTypeEnum>(text);
    }
};
