#pragma once

#include <string>

namespace ProjectName::Common {

struct SpritePath {
    // "Sprites/Profile/" and the icon number with at least four digits (7 -> "0007").
    static std::string ProfileIcon(int iconNumber);
};

} // namespace ProjectName::Common
