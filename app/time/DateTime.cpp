/*
 * Converts between a count of whole seconds and calendar fields, and between that count and the
 * stored text. The writers go through Split, which clamps the count first, so the years they print
 * have at most four digits. The reader scans its text strictly from left to right and passes the
 * numbers to Make, which decides whether they form a real date. Nothing here applies a time zone
 * or keeps state between calls.
 */
#include "app/time/DateTime.h"

#include <algorithm>
#include <cstdio>

using namespace std::chrono;

KelDateParts KelDateTimeFormat::Split(KelDateTime time) {
    // Calendar fields exist for years 1 to 9999; a wilder count (damaged data) is held at the nearer end.
    static constexpr KelDateTime First = local_days{year{1} / January / 1};
    static constexpr KelDateTime Last =
        local_days{year{9999} / December / 31} + hours{23} + minutes{59} + seconds{59};
    time = std::clamp(time, First, Last);
    // floor rounds towards the past, so the rest of the day stays non-negative before 1970: a
    // count of -1 gives 1969-12-31 and 23:59:59.
    auto day = floor<days>(time);
    year_month_day ymd{day};
    hh_mm_ss<seconds> hms{time - day};
    KelDateParts p;
    p.Year = static_cast<int>(ymd.year());
    p.Month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    p.Day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    p.Hour = static_cast<int>(hms.hours().count());
    p.Minute = static_cast<int>(hms.minutes().count());
    p.Second = static_cast<int>(hms.seconds().count());
    p.DayOfWeek = static_cast<int>(weekday{day}.c_encoding());
    return p;
}

std::optional<KelDateTime> KelDateTimeFormat::Make(int y, int mo, int d, int h, int mi, int s) {
    // Runs before the casts to unsigned below, so a negative month or day never reaches them.
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
        return std::nullopt;
    year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // Catches what the plain ranges let through, such as April 31 or February 29 in 2023.
    if (!ymd.ok())
        return std::nullopt;
    return local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

std::string KelDateTimeFormat::ToStored(KelDateTime time) {
    auto p = Split(time);
    char text[48];
    // Month, day and hour are unpadded, as in 2024-3-5 7:04:09.
    std::snprintf(text, sizeof text, "%d-%d-%d %d:%02d:%02d", p.Year, p.Month, p.Day, p.Hour, p.Minute,
                  p.Second);
    return text;
}

std::string KelDateTimeFormat::ToMonthDayTime(KelDateTime time) {
    auto p = Split(time);
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d %02d:%02d", p.Month, p.Day, p.Hour, p.Minute);
    return text;
}

namespace {

// Reads between minDigits and maxDigits ASCII digits at pos.
bool ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& value) {
    int n = 0, count = 0;
    // Stopping at maxDigits leaves a further digit for the next Expect to refuse, and keeps n
    // small: four digits reach 9999 at most.
    while (pos < text.size() && count < maxDigits && text[pos] >= '0' && text[pos] <= '9') {
        n = n * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    value = n;
    return count >= minDigits;
}

bool Expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

} // namespace

std::optional<KelDateTime> KelDateTimeFormat::ParseStored(std::string_view text) {
    size_t pos = 0;
    int y, mo, d, h, mi, s;
    // Order matters, as each step starts where the last one left pos. The final test refuses
    // trailing text.
    if (!ReadNumber(text, pos, 4, 4, y) || !Expect(text, pos, '-') || !ReadNumber(text, pos, 1, 2, mo) ||
        !Expect(text, pos, '-') || !ReadNumber(text, pos, 1, 2, d) || !Expect(text, pos, ' ') ||
        !ReadNumber(text, pos, 1, 2, h) || !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, mi) ||
        !Expect(text, pos, ':') || !ReadNumber(text, pos, 2, 2, s) || pos != text.size())
        return std::nullopt;
    // Make would accept year 0, which the chrono calendar has, so it is refused here.
    if (y < 1)
        return std::nullopt;
    return Make(y, mo, d, h, mi, s);
}
