/*
 * Decides whether a row is open: its term must include now, and the app must have reached the
 * Android minimum. The version test first looks for something version-like in the target and sets
 * no limit without it. Otherwise both versions are split into numbers and compared part by part,
 * and a part that cannot be read locks the row.
 */
#include "app/time/KelUnlockUtil.h"

#include <charconv>

#include "app/resource/KelAppVersion.h"
#include "app/time/KelTimeUtil.h"

bool KelUnlockUtil::IsUnlock(std::string_view start, std::string_view end, std::string_view versionIOS,
                             std::string_view versionAndroid) {
    UnlockData data{std::string(start), std::string(end), std::string(versionIOS),
                    std::string(versionAndroid)};
    return IsUnlock(data, KelTimeUtil::GetDateTime(KelTimeUtil::GetNow()));
}

bool KelUnlockUtil::IsUnlock(const IUnlockData& data, KelDateTime now) {
    if (!KelTimeUtil::IsDurgingTerm(data.StartDate(), data.EndDate(), now))
        return false;
    return IsUnlockTargetAppVer(data.VersionAndroid(), KelAppVersion::GetAppVersion());
}

bool KelUnlockUtil::HasVersionPattern(std::string_view text) {
    // "[0-9]..*[0-9]": '.' does not match a line break, so the two digits must share a line.
    size_t lineStart = 0;
    while (lineStart <= text.size()) {
        size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = text.size();
        auto line = text.substr(lineStart, lineEnd - lineStart);
        auto first = line.find_first_of("0123456789");
        auto last = line.find_last_of("0123456789");
        // The digits need a character between them: "1.0" passes with positions 0 and 2, while
        // "10" fails with 0 and 1.
        if (first != std::string_view::npos && last >= first + 2)
            return true;
        lineStart = lineEnd + 1;
    }
    return false;
}

bool KelUnlockUtil::ParseVer(std::string_view text, int& major, int& minor, int& patch) {
    int* targets[] = {&major, &minor, &patch};
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        if (pos > text.size())
            break; // fewer than three parts: the rest keep the caller's values
        size_t dot = text.find('.', pos);
        auto part = text.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first foreign character and accepts a minus sign, so the end and
        // the sign are tested too. "3b", "-1", an empty part and a number too large for int all
        // fail.
        if (part.empty() || ec != std::errc{} || end != part.data() + part.size() || value < 0)
            return false;
        *targets[i] = value;
        if (dot == std::string_view::npos)
            break;
        pos = dot + 1;
    }
    return true;
}

bool KelUnlockUtil::IsUnlockTargetAppVer(std::string_view target, std::string_view appVersion) {
    if (target.empty() || target == "null")
        return true;
    if (!HasVersionPattern(target))
        return true;
    // Zeros stand in for absent parts, so "1.2" compares as 1.2.0.
    int tMajor = 0, tMinor = 0, tPatch = 0, aMajor = 0, aMinor = 0, aPatch = 0;
    // A version of another form (downloaded data, or our own) locks rather than guesses.
    if (!ParseVer(target, tMajor, tMinor, tPatch) || !ParseVer(appVersion, aMajor, aMinor, aPatch))
        return false;
    // The first differing part decides. App 1.10.0 passes target 1.9.5 because 10 is greater than
    // 9 as a number.
    if (aMajor != tMajor)
        return aMajor > tMajor;
    if (aMinor != tMinor)
        return aMinor > tMinor;
    return aPatch >= tPatch;
}
