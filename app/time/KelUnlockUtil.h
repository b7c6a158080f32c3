#pragma once

#include <string_view>

#include "app/time/DateTime.h"
#include "app/time/UnlockData.h"

// Gate of master rows by term and by a minimum app version.
class KelUnlockUtil {
public:
    // Term and Android minimum against now and the running app version (the iOS minimum is carried, unread).
    static bool IsUnlock(std::string_view start, std::string_view end, std::string_view versionIOS,
                         std::string_view versionAndroid);
    static bool IsUnlock(const IUnlockData& data, KelDateTime now);
    // True when target is "null" or empty, or no version pattern at all; else the app version is at least
    // target by major, minor, patch as numbers. A target or app version whose parts are not decimal integers
    // reads as locked (false).
    static bool IsUnlockTargetAppVer(std::string_view target, std::string_view appVersion);
    // Splits on "." into major, minor, patch; a missing part keeps the caller's value. False (values of the
    // bad part and after it untouched) when a present part is not a decimal integer.
    static bool ParseVer(std::string_view text, int& major, int& minor, int& patch);
    // The "[0-9]..*[0-9]" test: a digit, at least one more character, a later digit on the same line.
    static bool HasVersionPattern(std::string_view text);
};
