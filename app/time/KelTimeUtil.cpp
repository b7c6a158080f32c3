/*
 * Runs the game clock: the clock source's local seconds plus one process-wide offset, which the
 * server time can set. Counts, date-times and stored texts convert into each other here with no
 * zone shift, so values compare directly as long as they come from this same clock. On top of that
 * sit the date line, term and before/after tests, which read a text through one strict parser and
 * fall back to a fixed answer when it fails.
 */
#include "app/time/KelTimeUtil.h"

#include <cmath>

#include "app/settings/GlobalParameter.h"
#include "app/settings/GlobalWord.h"
#include "app/time/ClockSource.h"

using namespace std::chrono;

// The one home of the offset, returned by reference so the setters write it in place. As a
// function-local static it is set to 0 before its first use.
std::int64_t& KelTimeUtil::DiffSlot() {
    static std::int64_t diff = 0;
    return diff;
}

std::int64_t KelTimeUtil::GetNow() {
    return ClockSource::LocalNowSeconds() + DiffSlot();
}

KelDateTime KelTimeUtil::GetDateTime(std::int64_t s) {
    return UnixEpoch + seconds{s};
}

std::int64_t KelTimeUtil::GetUnixTime(KelDateTime time) {
    return (time - UnixEpoch).count();
}

std::string KelTimeUtil::GetTimeStr(std::int64_t s) {
    return KelDateTimeFormat::ToStored(GetDateTime(s));
}

std::optional<KelDateTime> KelTimeUtil::ParseDateTime(std::string_view text) {
    return KelDateTimeFormat::ParseStored(text);
}

std::optional<KelDateTime> KelTimeUtil::ParseMasterDateTime(std::string_view text) {
    return ParseDateTime(text);
}

std::int64_t KelTimeUtil::ConvertStringToTime(std::string_view text) {
    if (text == GlobalParameter::MasterNone)
        return 0;
    auto parsed = ParseDateTime(text);
    // Callers cannot tell a missing time from 1970-1-1 0:00:00, as both give 0.
    return parsed ? GetUnixTime(*parsed) : 0; // an unreadable stored time reads as no time
}

std::int64_t KelTimeUtil::ConvertStringToDate(std::string_view text) {
    auto parsed = ParseDateTime(text);
    return parsed ? GetUnixTime(*parsed) : 0;
}

std::int64_t KelTimeUtil::GetRemainOverDateLineTime(std::int64_t s) {
    auto d = GetDateTime(s);
    auto day = floor<days>(d);
    auto hour = KelDateTimeFormat::Split(d).Hour;
    // A time exactly on the line belongs to the new day. With a DateLineHour of 4, for example,
    // 03:59:59 leads to 04:00 the same day and 04:00:00 to 04:00 the next day.
    if (hour >= GlobalParameter::DateLineHour)
        day += days{1};
    auto boundary = KelDateTime{day} + hours{GlobalParameter::DateLineHour};
    return GetUnixTime(boundary) - GetNow();
}

bool KelTimeUtil::IsOverDateLine(std::int64_t s) {
    // The line itself counts as passed, since the remainder is then 0.
    return GetRemainOverDateLineTime(s) <= 0;
}

bool KelTimeUtil::IsDurgingTerm(std::string_view start, std::string_view end) {
    return IsDurgingTerm(start, end, GetDateTime(GetNow()));
}

bool KelTimeUtil::IsDurgingTerm(std::string_view start, std::string_view end, KelDateTime now) {
    bool started = true;
    if (start != GlobalWord::MasterNone) {
        auto s = ParseDateTime(start);
        if (!s)
            return false; // a malformed term keeps the row closed
        // Differences are in whole seconds, so a term is open during its start second and, below,
        // its end second.
        started = (*s - now).count() <= 0;
    }
    bool notEnded = true;
    if (end != GlobalWord::MasterNone) {
        auto e = ParseDateTime(end);
        if (!e)
            return false;
        notEnded = (*e - now).count() >= 0;
    }
    return started && notEnded;
}

KelDateTime KelTimeUtil::GetLocalDateTime(std::int64_t s) {
    // Takes seconds counted in UTC, unlike GetDateTime, and leaves the server offset out.
    return GetDateTime(ClockSource::UtcToLocalSeconds(s));
}

std::string KelTimeUtil::GetTimeStrWithoutSeconds(std::int64_t s) {
    return KelDateTimeFormat::ToMonthDayTime(GetDateTime(s));
}

std::string KelTimeUtil::GetTimeStrWithJapnanese(std::int64_t s) {
    // The extra minute keeps a short rest from reading as zero: 59 s gives 1 minute, and 60 s
    // gives 2. For 90000 s, t is 90060, which splits into 1 day, 1 hour and 1 minute.
    std::int64_t t = s + 60;
    std::int64_t d = t / 86400, h = (t % 86400) / 3600, m = (t % 3600) / 60;
    return std::to_string(d) + "日" + std::to_string(h) + "時間" + std::to_string(m) + "分";
}

int KelTimeUtil::GetNowDay() {
    // This day number changes at midnight of the game clock, not at the 04:00 line.
    return static_cast<int>(GetNow() / 86400);
}

int KelTimeUtil::GetNowWeek() {
    // One day before the next line lies the line that opened the current day. On a Tuesday at
    // 02:00 the next line is Tuesday 04:00, so the result is Monday, 1.
    return KelDateTimeFormat::Split(GetDateTime(GetNextDateLine()) - days{1}).DayOfWeek;
}

std::int64_t KelTimeUtil::GetNextDateLine() {
    auto now = GetDateTime(GetNow());
    auto today = floor<days>(now);
    int hour = KelDateTimeFormat::Split(now).Hour;
    // At 04:00:00 the hour is already 4, so the result is tomorrow's line and lies after now.
    auto day = hour <= 3 ? today : today + days{1};
    return GetUnixTime(KelDateTime{day} + hours{4});
}

bool KelTimeUtil::IsPrevDateTime(std::string_view text, std::int64_t now) {
    auto t = ParseDateTime(text);
    // A malformed text gives false here and in IsFutureDateTime, so neither is the plain negation
    // of the other.
    return t && now >= GetUnixTime(*t);
}

bool KelTimeUtil::IsFutureDateTime(std::string_view text, std::int64_t now) {
    auto t = ParseDateTime(text);
    return t && now < GetUnixTime(*t);
}

void KelTimeUtil::SetDiffTimeFromServer(std::int64_t s) {
    DiffSlot() = s;
}
void KelTimeUtil::AddDiffTimeFromServer(std::int64_t s) {
    DiffSlot() += s;
}
std::int64_t KelTimeUtil::DiffTimeFromServer() {
    return DiffSlot();
}

void KelTimeUtil::InitDiffTimeFromServer(double serverTime) {
    // A time that is not a plausible count of seconds is ignored rather than overflowing the offset.
    if (!std::isfinite(serverTime) || std::fabs(serverTime) > 1e13)
        return;
    // Moves the UTC count onto the wall clock 9 hours ahead: 1700000000.9 becomes 1700032400. If
    // the local clock reads 1700032395, the offset is 5.
    auto server = static_cast<std::int64_t>(std::trunc(serverTime)) + 9 * 3600;
    DiffSlot() = server - ClockSource::LocalNowSeconds();
}

void KelTimeUtil::ResetForTests() {
    DiffSlot() = 0;
    ClockSource::Reset();
}
