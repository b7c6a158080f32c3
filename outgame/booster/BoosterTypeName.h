#pragma once

#include <string_view>

#include "ingame/messages/BoosterType.h"

// The member name of a booster type; "" for a value that names no booster.
inline std::string_view BoosterTypeName(BoosterType type) {
    switch (type) {
    case BoosterType::Bomb:
        return "Bomb";
    case BoosterType::Hammer:
        return "Hammer";
    }
    return "";
}
