#include "app/settings/SpritePath.h"

#include <cstdio>

namespace ProjectName::Common {

std::string SpritePath::ProfileIcon(int iconNumber) {
    char digits[16];
    // "{0:0000}": at least four digits, the sign before them.
    std::snprintf(digits, sizeof digits, iconNumber < 0 ? "-%04u" : "%04u",
                  iconNumber < 0 ? 0u - static_cast<unsigned>(iconNumber)
                                 : static_cast<unsigned>(iconNumber));
    return "Sprites/Profile/" + std::string(digits);
}

} // namespace ProjectName::Common
