#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "app/util/EnumExt.h"

// How a shop item or a skin is paid for; master rows store the member's name.
enum class ShopCostType : std::int32_t { Free = 0, Purchase = 1, Ad = 2, Daily = 3, Coin = 4 };

template <> struct EnumNames<ShopCostType> {
    static constexpr std::array<std::pair<std::string_view, ShopCostType>, 5> Members{{
        {"Free", ShopCostType::Free},
        {"Purchase", ShopCostType::Purchase},
        {"Ad", ShopCostType::Ad},
        {"Daily", ShopCostType::Daily},
        {"Coin", ShopCostType::Coin},
    }};
};
