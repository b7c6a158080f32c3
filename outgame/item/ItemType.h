#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "app/util/EnumExt.h"

// What a reward line hands out. Master rows store the member's name; a text that names no member is None.
enum class ItemType : std::int32_t {
    None = 0,
    NoAds = 1,
    Coin = 2,
    Gem = 3,
    Heart = 4,
    InfiniteHeart = 5,
    Item = 6,
    Pack = 7,
    Pack_Starter = 8,
    Pack_NoAds = 9,
    Skin = 10,
    Booster = 11,
};

template <> struct EnumNames<ItemType> {
    static constexpr std::array<std::pair<std::string_view, ItemType>, 12> Members{{
        {"None", ItemType::None},
        {"NoAds", ItemType::NoAds},
        {"Coin", ItemType::Coin},
        {"Gem", ItemType::Gem},
        {"Heart", ItemType::Heart},
        {"InfiniteHeart", ItemType::InfiniteHeart},
        {"Item", ItemType::Item},
        {"Pack", ItemType::Pack},
        {"Pack_Starter", ItemType::Pack_Starter},
        {"Pack_NoAds", ItemType::Pack_NoAds},
        {"Skin", ItemType::Skin},
        {"Booster", ItemType::Booster},
    }};
};
