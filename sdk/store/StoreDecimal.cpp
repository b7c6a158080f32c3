#include "sdk/store/StoreDecimal.h"

#include <algorithm>
#include <cmath>

namespace Sdk {

StoreDecimal::StoreDecimal(std::int64_t units, int scale)
    : _units(units), _scale(std::clamp(scale, 0, MaxScale)) {}

std::optional<StoreDecimal> StoreDecimal::Parse(std::string_view text) {
    bool negative = false;
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    auto dot = text.find('.');
    auto whole = text.substr(0, dot);
    auto fraction = dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1);
    if (whole.empty() || (dot != std::string_view::npos && fraction.empty()))
        return std::nullopt;
    // Eighteen digits stay below 10^18, which fits in 64 bits, so the loop below needs no overflow
    // check.
    if (fraction.size() > static_cast<std::size_t>(MaxScale) || whole.size() + fraction.size() > 18)
        return std::nullopt;
    std::int64_t units = 0;
    // "1.99" runs through 1, 19 and 199 with scale 2; a second point fails the digit test.
    for (auto part : {whole, fraction})
        for (char c : part) {
            if (c < '0' || c > '9')
                return std::nullopt;
            units = units * 10 + (c - '0');
        }
    return StoreDecimal(negative ? -units : units, static_cast<int>(fraction.size()));
}

std::string StoreDecimal::ToString() const {
    std::string digits = std::to_string(_units < 0 ? -_units : _units);
    if (_scale > 0) {
        // Guarantees a digit before the point: 5 units at scale 2 become "005", then "0.05".
        if (digits.size() <= static_cast<std::size_t>(_scale))
            digits.insert(0, static_cast<std::size_t>(_scale) + 1 - digits.size(), '0');
        digits.insert(digits.size() - static_cast<std::size_t>(_scale), ".");
    }
    return _units < 0 ? "-" + digits : digits;
}

double StoreDecimal::ToDouble() const {
    return static_cast<double>(_units) / std::pow(10.0, _scale);
}

} // namespace Sdk
