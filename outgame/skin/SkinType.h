#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "app/util/EnumExt.h"

// What a skin dresses: the pieces or the background. Master rows store the member's name.
enum class SkinType : std::int32_t { None = 0, Piece = 1, Background = 2 };

template <> struct EnumNames<SkinType> {
    static constexpr std::array<std::pair<std::string_view, SkinType>, 3> Members{{
        {"None", SkinType::None},
        {"Piece", SkinType::Piece},
        {"Background", SkinType::Background},
    }};
};
