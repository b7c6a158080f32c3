#pragma once

#include <cstdint>

// One snapshot of the hearts, as the header's hearts widget shows it; a new one is made for each change.
struct HeartStatusData {
    int NormalCount = 0;
    int ExtraCount = 0;
    // Seconds per refilled heart; 0 when there is no refill.
    std::int64_t RecoveryInterval = 0;
    // Clock seconds when all normal hearts are full again; 0 = none (full).
    std::int64_t AllHeartRecoveryTime = 0;
    // Clock seconds when the unlimited period ends; 0 = none.
    std::int64_t InfiniteHeartEndTime = 0;
    // The service's maximum of normal hearts.
    int MaxHeartCount = 0;

    int HeartCount() const { return NormalCount + ExtraCount; }
};
