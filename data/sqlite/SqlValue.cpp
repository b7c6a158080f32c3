/*
 * Converts database cells to C++ types and formats numbers as text. The To functions look at which
 * alternative the cell holds: numbers are converted directly, texts go through ParseInt64 or
 * ParseDouble, and whatever has no branch ends in nullopt. ParseDouble and the Format functions
 * use from_chars and to_chars, so the decimal separator is a point whatever the locale. No state
 * is kept between calls.
 */
#include "data/sqlite/SqlValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Shared::Database::SqlConvert {

namespace {
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

// Folds only A to Z, so the result does not depend on the locale; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

std::optional<std::int64_t> RoundToInt64(double d) {
    if (!std::isfinite(d))
        return std::nullopt;
    double r = std::nearbyint(d); // half to even, as the number conversion of the original data does
    // The bounds are -2^63 and 2^63. The lower one fits an int64 and is let through, the upper one
    // is one past the maximum and is refused. Without this check the cast below would be undefined
    // for large values.
    if (r < -9.2233720368547758e18 || r >= 9.2233720368547758e18)
        return std::nullopt;
    return static_cast<std::int64_t>(r);
}
} // namespace

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    text = Trim(text);
    // from_chars does not accept a leading plus sign, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    std::int64_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed: "12abc" stops at 'a' and "1.0" at the point, so both give
    // nullopt. Overflow is reported through ec.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
        return std::nullopt;
    return v;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also reads "inf" and "nan"; the isfinite test turns those into a failed read.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// A stored double is rounded, but a text must already be a whole number: 2.5 as REAL gives 2,
// while the text "2.5" gives nullopt.
std::optional<std::int64_t> ToInt64(const SqlValue& v) {
    if (auto i = std::get_if<std::int64_t>(&v))
        return *i;
    if (auto d = std::get_if<double>(&v))
        return RoundToInt64(*d);
    if (auto s = std::get_if<std::string>(&v))
        return ParseInt64(*s);
    return std::nullopt;
}

std::optional<std::int32_t> ToInt32(const SqlValue& v) {
    auto i = ToInt64(v);
    if (!i || *i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*i);
}

std::optional<bool> ToBool(const SqlValue& v) {
    if (auto s = std::get_if<std::string>(&v)) {
        if (EqualsNoCase(Trim(*s), "true"))
            return true;
        if (EqualsNoCase(Trim(*s), "false"))
            return false;
        // Other texts count as numbers, so "0.0" is false and "2" is true; "yes" gives nullopt.
        if (auto d = ParseDouble(*s))
            return *d != 0.0;
        return std::nullopt;
    }
    if (auto i = std::get_if<std::int64_t>(&v))
        return *i != 0;
    if (auto d = std::get_if<double>(&v))
        return *d != 0.0;
    return std::nullopt;
}

std::optional<float> ToFloat(const SqlValue& v) {
    std::optional<double> d;
    if (auto x = std::get_if<double>(&v))
        d = *x;
    else if (auto i = std::get_if<std::int64_t>(&v))
        d = static_cast<double>(*i);
    else if (auto s = std::get_if<std::string>(&v))
        d = ParseDouble(*s);
    // Checked before narrowing, because casting a double beyond the float range is undefined. 1e39
    // is refused here; an ordinary value such as 0.1 only loses precision.
    if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<float>::max())
        return std::nullopt;
    return static_cast<float>(*d);
}

std::optional<std::string> ToText(const SqlValue& v) {
    if (auto s = std::get_if<std::string>(&v))
        return *s;
    if (auto i = std::get_if<std::int64_t>(&v))
        return std::to_string(*i);
    if (auto d = std::get_if<double>(&v))
        return FormatDouble(*d);
    return std::nullopt;
}

std::string FormatFloat(float f) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, f);
    // to_chars writes no terminating zero, so the string is built from the range up to ptr.
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

std::string FormatDouble(double d) {
    char buf[64];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, d);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

// Widening 0.1f directly would give 0.10000000149011612; going through the text "0.1" gives the
// double 0.1. An infinite or NaN float fails ParseDouble and is widened as it is.
double FloatToStored(float f) {
    auto text = FormatFloat(f);
    return ParseDouble(text).value_or(static_cast<double>(f));
}

} // namespace Shared::Database::SqlConvert
