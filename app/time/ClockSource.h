#pragma once

#include <cstdint>
#include <functional>

// The device's wall clock behind the game clock. Real runs read the local time of the process (TZ honoured);
// tests install a virtual clock they set by hand.
class ClockSource {
public:
    // Local wall-clock seconds since 1970-01-01 00:00:00 of that same clock (no zone conversion).
    using Source = std::function<std::int64_t()>;

    static std::int64_t LocalNowSeconds();
    // The real local clock of the process.
    static std::int64_t SystemLocalNowSeconds();
    // Seconds since 1970 UTC, converted to the process's local wall-clock seconds.
    static std::int64_t UtcToLocalSeconds(std::int64_t utcSeconds);

    static void Set(Source source);
    static void Reset();
};

// A settable clock installed for its lifetime (tests): now is whatever was last set.
class VirtualClock {
public:
    explicit VirtualClock(std::int64_t localSeconds);
    ~VirtualClock();
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    void Set(std::int64_t localSeconds) { _now = localSeconds; }
    void Advance(std::int64_t seconds) { _now += seconds; }
    std::int64_t Now() const { return _now; }

private:
    std::int64_t _now;
};
