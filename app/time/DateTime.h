#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A wall-clock date-time with no zone: whole seconds counted from 1970-01-01 00:00:00 of the same clock.
using KelDateTime = std::chrono::local_seconds;

// Calendar fields of a date-time.
struct KelDateParts {
    int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    int DayOfWeek = 4; // Sunday 0 .. Saturday 6
};

struct KelDateTimeFormat {
    static KelDateParts Split(KelDateTime time);
    // Nullopt when a field is out of range (month 13, February 30, hour 24 ...).
    static std::optional<KelDateTime> Make(int year, int month, int day, int hour, int minute, int second);

    // "yyyy-M-d H:mm:ss", the form of stored times (locale independent).
    static std::string ToStored(KelDateTime time);
    // Exact parse of "yyyy-M-d H:mm:ss": four-digit year, one or two digits for month, day and hour, two for
    // minutes and seconds, nothing before or after; nullopt for any other text or an impossible date.
    static std::optional<KelDateTime> ParseStored(std::string_view text);
    // "MM/dd HH:mm".
    static std::string ToMonthDayTime(KelDateTime time);
};
