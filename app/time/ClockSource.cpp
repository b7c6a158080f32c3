/*
 * Gives local wall-clock seconds from one replaceable source. LocalNowSeconds calls the installed
 * function or, when the slot is empty, the system clock; VirtualClock fills the slot when built
 * and empties it when destroyed.
 */
#include "app/time/ClockSource.h"

#include <ctime>

#include "app/time/DateTime.h"

namespace {

ClockSource::Source& Slot() {
    // A local static is built on first use, so the slot is ready even for calls during static
    // initialization.
    static ClockSource::Source source;
    return source;
}

} // namespace

std::int64_t ClockSource::UtcToLocalSeconds(std::int64_t utcSeconds) {
    // tzset on every read so a changed TZ is honoured (localtime_r alone may keep the first zone it saw).
    ::tzset();
    std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    if (!::localtime_r(&t, &local))
        return utcSeconds;
    using namespace std::chrono;
    // Counts the local calendar fields as if they had no zone: UTC second 0 at UTC+9 reads 09:00
    // and gives 32400.
    auto day = local_days{year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                          std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    auto time = day + hours{local.tm_hour} + minutes{local.tm_min} + seconds{local.tm_sec};
    return time.time_since_epoch().count();
}

std::int64_t ClockSource::SystemLocalNowSeconds() {
    return UtcToLocalSeconds(static_cast<std::int64_t>(std::time(nullptr)));
}

std::int64_t ClockSource::LocalNowSeconds() {
    const auto& source = Slot();
    return source ? source() : SystemLocalNowSeconds();
}

void ClockSource::Set(Source source) {
    Slot() = std::move(source);
}
void ClockSource::Reset() {
    Slot() = nullptr;
}

VirtualClock::VirtualClock(std::int64_t localSeconds) : _now(localSeconds) {
    // The function captures this, so the clock must stay at one address while installed; copying
    // is deleted.
    ClockSource::Set([this] { return _now; });
}

VirtualClock::~VirtualClock() {
    ClockSource::Reset();
}
