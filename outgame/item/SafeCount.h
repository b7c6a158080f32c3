#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Counts of coins, stock and seconds: sums stop at the type's largest value instead of wrapping, and a
// number read from master data becomes a count only when it is finite, truncated toward zero and clamped.
struct SafeCount {
    // a + b for a, b >= 0, at most the largest int.
    static int Add(int a, int b) {
        return a > std::numeric_limits<int>::max() - b ? std::numeric_limits<int>::max() : a + b;
    }
    static std::int64_t Add64(std::int64_t a, std::int64_t b) {
        return a > std::numeric_limits<std::int64_t>::max() - b ? std::numeric_limits<std::int64_t>::max()
                                                                : a + b;
    }
    // Truncated toward zero; NaN reads as 0; values beyond the range are clamped to it.
    static std::int64_t ToInt64(double v) {
        if (std::isnan(v))
            return 0;
        v = std::trunc(v);
        if (v >= 9.2e18)
            return std::numeric_limits<std::int64_t>::max();
        if (v <= -9.2e18)
            return std::numeric_limits<std::int64_t>::min();
        return static_cast<std::int64_t>(v);
    }
    static int ToInt(double v) {
        auto n = ToInt64(v);
        if (n > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
        if (n < std::numeric_limits<int>::min())
            return std::numeric_limits<int>::min();
        return static_cast<int>(n);
    }
};
