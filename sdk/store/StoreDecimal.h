#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Sdk {

// A store price: a decimal that keeps its scale, so 1.99 prints "1.99" and 2.00 prints "2.00".
class StoreDecimal {
public:
    StoreDecimal() = default;
    // units / 10^scale; a scale outside 0..MaxScale is clamped.
    StoreDecimal(std::int64_t units, int scale);

    static constexpr int MaxScale = 9;
    // Plain decimal text: optional '-', digits, optionally '.' and digits ("1.99", "120", "0.5"); at most 18
    // digits in all and MaxScale after the point. Nullopt for anything else.
    static std::optional<StoreDecimal> Parse(std::string_view text);

    std::string ToString() const;
    double ToDouble() const;
    std::int64_t Units() const { return _units; }
    int Scale() const { return _scale; }
    // Same digits and same scale (2.0 and 2.00 differ, as their texts do).
    bool operator==(const StoreDecimal&) const = default;

private:
    std::int64_t _units = 0;
    int _scale = 0;
};

} // namespace Sdk
