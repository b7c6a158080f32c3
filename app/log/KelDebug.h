/*
 * Declares the coloured log calls, and the table that pairs each colour with its spelling.
 * ColorText gets a colour's name through EnumExt and lower-cases it for the tag.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "app/util/EnumExt.h"

// Coloured, tagged log lines over the engine's logger.
class KelDebug {
public:
    // The values run from 0 to 17 without a gap, in the same order as the rows of the name table.
    enum class LogColor {
        Black = 0,
        Blue = 1,
        Brown = 2,
        Cyan = 3,
        Darkblue = 4,
        Green = 5,
        Grey = 6,
        Lightblue = 7,
        Lime = 8,
        Magenta = 9,
        Maroon = 10,
        Navy = 11,
        Olive = 12,
        Orange = 13,
        Purple = 14,
        Red = 15,
        Teal = 16,
        Yellow = 17
    };

    // "<color={name in lower case}>{message}</color>".
    static std::string ColorText(std::string_view message, LogColor colour);
    // Writes the message at info level without a colour tag.
    static void Log(std::string_view message);
    static void Log(std::string_view message, LogColor colour);
    // Tagged red, at error level.
    static void LogError(std::string_view message);
    static void DBLog(std::string_view message);
    static void AdLog(std::string_view message);
    static void ABLog(std::string_view message);
    static void ABLog(std::string_view message, std::string_view className);
    static void LABLog(std::string_view message);
};

// Has to follow the class, because the nested enum must be declared first, and must be seen before
// anything uses EnumNames for this enum.
template <> struct EnumNames<KelDebug::LogColor> {
    using C = KelDebug::LogColor;
    // The size is written out, so a new colour needs both a row and a larger count. Too many rows
    // do not compile; a count above the number of rows leaves an empty name paired with Black, the
    // zero value.
    static constexpr std::array<std::pair<std::string_view, C>, 18> Members{{
        {"Black", C::Black},
        {"Blue", C::Blue},
        {"Brown", C::Brown},
        {"Cyan", C::Cyan},
        {"Darkblue", C::Darkblue},
        {"Green", C::Green},
        {"Grey", C::Grey},
        {"Lightblue", C::Lightblue},
        {"Lime", C::Lime},
        {"Magenta", C::Magenta},
        {"Maroon", C::Maroon},
        {"Navy", C::Navy},
        {"Olive", C::Olive},
        {"Orange", C::Orange},
        {"Purple", C::Purple},
        {"Red", C::Red},
        {"Teal", C::Teal},
        {"Yellow", C::Yellow},
    }};
};
