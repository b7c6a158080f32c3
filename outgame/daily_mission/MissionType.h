#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "app/util/EnumExt.h"

// Which list a mission belongs to (only daily missions exist).
enum class MissionType : std::int32_t { None = 0, All = 1, Daily = 2, Main = 3 };

// Which count of a play counter a mission reads; the master names it by member name.
enum class MissionCountType : std::int32_t { None = 0, Daily = 1, Total = 2, Continue = 3, Max = 4 };

template <> struct EnumNames<MissionCountType> {
    static constexpr std::array<std::pair<std::string_view, MissionCountType>, 5> Members{{
        {"None", MissionCountType::None},
        {"Daily", MissionCountType::Daily},
        {"Total", MissionCountType::Total},
        {"Continue", MissionCountType::Continue},
        {"Max", MissionCountType::Max},
    }};
};
