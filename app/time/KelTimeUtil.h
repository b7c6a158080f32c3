#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/time/DateTime.h"

// The game clock: whole local wall-clock seconds (no zone), the stored time text, the daily date line and the
// master-data term test. Texts from downloaded or stored data that are not of the expected form never throw:
// a time reads as none (0), a term as closed.
class KelTimeUtil {
public:
    static inline const std::string _dateFormat = "yyyy-M-d H:mm:ss";
    static constexpr KelDateTime UnixEpoch{};

    // Device local now as clock seconds, plus DiffTimeFromServer.
    static std::int64_t GetNow();
    static KelDateTime GetDateTime(std::int64_t seconds);
    static std::int64_t GetUnixTime(KelDateTime time);
    // "yyyy-M-d H:mm:ss" of the seconds.
    static std::string GetTimeStr(std::int64_t seconds);
    // "0" gives 0; a stored time text its seconds; any other text 0 (no time).
    static std::int64_t ConvertStringToTime(std::string_view text);
    // Exact parse of "yyyy-M-d H:mm:ss"; nullopt for any other text.
    static std::optional<KelDateTime> ParseDateTime(std::string_view text);

    // True once the first date line after `seconds` has passed (a stored 0 always is).
    static bool IsOverDateLine(std::int64_t seconds);
    // Seconds from now to the first date line after `seconds`; negative once it has passed.
    static std::int64_t GetRemainOverDateLineTime(std::int64_t seconds);

    // Master term test, both bounds inclusive, "none" open; a malformed bound reads as closed (false).
    static bool IsDurgingTerm(std::string_view start, std::string_view end);
    static bool IsDurgingTerm(std::string_view start, std::string_view end, KelDateTime now);

    // Seconds since 1970 UTC shown in the device's zone.
    static KelDateTime GetLocalDateTime(std::int64_t seconds);
    // "MM/dd HH:mm".
    static std::string GetTimeStrWithoutSeconds(std::int64_t seconds);
    // Duration text "{d}日{h}時間{m}分" of seconds + 60.
    static std::string GetTimeStrWithJapnanese(std::int64_t seconds);
    static int GetNowDay();
    // Sunday 0 .. Saturday 6 of the current day counted with a 04:00 day change.
    static int GetNowWeek();
    // Clock seconds of the next 04:00 day change (KelUtil::GetNextDate).
    static std::int64_t GetNextDateLine();
    // Clock seconds of an exact parse; 0 for a malformed text.
    static std::int64_t ConvertStringToDate(std::string_view text);
    static std::optional<KelDateTime> ParseMasterDateTime(std::string_view text);
    // now (clock seconds) at or after / before the parsed time; false for a malformed text.
    static bool IsPrevDateTime(std::string_view text, std::int64_t now);
    static bool IsFutureDateTime(std::string_view text, std::int64_t now);

    static void SetDiffTimeFromServer(std::int64_t seconds);
    static void AddDiffTimeFromServer(std::int64_t seconds);
    static std::int64_t DiffTimeFromServer();
    static void DiffTimeFromServer(std::int64_t seconds) { SetDiffTimeFromServer(seconds); }
    // Server time in seconds since 1970 UTC, read as wall-clock time 9 hours ahead of UTC.
    static void InitDiffTimeFromServer(double serverTime);

    // Offset back to 0 and the real clock (tests).
    static void ResetForTests();

private:
    static std::int64_t& DiffSlot();
};
