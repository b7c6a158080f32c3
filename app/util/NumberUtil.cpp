/*
 * Turns doubles into short display text. FormatGeneral and FormatFixed0 deal with non-finite
 * values and zero first, then split the magnitude into decimal digits and an exponent, round those
 * digits, and put the sign, zeros and point back. To4Letters pads the general form, and Shorten
 * picks a unit before calling it.
 */
#include "app/util/NumberUtil.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The decimal digits of |value| (no leading zeros) and the power of ten of the first one. Forty significant
// digits decide every rounding of the few digits kept here.
struct Digits {
    std::string Text;
    // For 123.4 the text starts 1234 and this is 2.
    int Exponent = 0;
};

Digits DigitsOf(double value) {
    char buffer[96];
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 40);
    std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    auto e = text.find('e');
    Digits d;
    for (char c : text.substr(0, e))
        if (c != '.')
            d.Text += c;
    // std::atoi takes the sign and leading zero after the "e", so "+03" reads as 3.
    d.Exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return d;
}

// Keeps `keep` digits, rounding half away from zero on the digits dropped; a carry out of the first digit
// raises the exponent. keep 0 rounds to the next power of ten or to nothing.
void RoundDigits(Digits& d, int keep) {
    if (keep >= static_cast<int>(d.Text.size()))
        return;
    // FormatFixed0 gets here for magnitudes under 0.1: 0.05 has exponent -2, so keep is -1 and the
    // value is too small to reach 1.
    if (keep < 0) {
        d.Text = "0";
        return;
    }
    bool up = d.Text[static_cast<size_t>(keep)] >= '5';
    d.Text.resize(static_cast<size_t>(keep));
    if (!up) {
        if (d.Text.empty())
            d.Text = "0";
        return;
    }
    int i = keep - 1;
    // Carries through trailing nines. Keeping 3 digits of 9996 turns 999 into 000; the 1 put in
    // front and the dropped last digit then leave 100, with the exponent one higher.
    while (i >= 0 && d.Text[static_cast<size_t>(i)] == '9') {
        d.Text[static_cast<size_t>(i)] = '0';
        --i;
    }
    if (i < 0) {
        d.Text.insert(d.Text.begin(), '1');
        ++d.Exponent;
        // With keep 0 the inserted 1 is the only digit and must stay: 0.7 becomes 1.
        if (keep > 0)
            d.Text.pop_back();
    } else {
        ++d.Text[static_cast<size_t>(i)];
    }
}

std::string NonFinite(double value) {
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-\u221E" : "\u221E";
}

} // namespace

std::string NumberUtil::FormatGeneral(double value, int precision) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0.0)
        return "0";
    if (precision < 1)
        precision = 15;
    Digits d = DigitsOf(value);
    RoundDigits(d, precision);
    while (d.Text.size() > 1 && d.Text.back() == '0')
        d.Text.pop_back();
    std::string sign = value < 0 ? "-" : "";
    // Tested after rounding, since a carry can raise the exponent. At precision 3, 123.4 gives
    // "123", while 999.6 becomes "1E+03".
    if (d.Exponent >= precision || d.Exponent < -4) {
        std::string mantissa = d.Text.substr(0, 1);
        if (d.Text.size() > 1)
            mantissa += "." + d.Text.substr(1);
        int e = std::abs(d.Exponent);
        std::string exponent = (e < 10 ? "0" : "") + std::to_string(e);
        return sign + mantissa + "E" + (d.Exponent < 0 ? "-" : "+") + exponent;
    }
    std::string out;
    if (d.Exponent < 0) {
        // The first digit already fills one place, hence the -1: 0.05 has exponent -2 and needs
        // one zero after the point.
        out = "0." + std::string(static_cast<size_t>(-d.Exponent - 1), '0') + d.Text;
    } else {
        auto integerDigits = static_cast<size_t>(d.Exponent + 1);
        if (d.Text.size() <= integerDigits)
            out = d.Text + std::string(integerDigits - d.Text.size(), '0');
        else
            out = d.Text.substr(0, integerDigits) + "." + d.Text.substr(integerDigits);
    }
    return sign + out;
}

std::string NumberUtil::FormatFixed0(double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0.0)
        return "0";
    Digits d = DigitsOf(value);
    RoundDigits(d, d.Exponent + 1);
    if (d.Text == "0")
        return "0";
    // The exponent is read again because rounding may have raised it: 99.6 leaves the digits "10"
    // with exponent 2, padded to "100".
    auto integerDigits = static_cast<size_t>(d.Exponent + 1);
    std::string out =
        d.Text + std::string(integerDigits > d.Text.size() ? integerDigits - d.Text.size() : 0, '0');
    return (value < 0 ? "-" : "") + out;
}

std::string NumberUtil::To4Letters(double value) {
    std::string text = FormatGeneral(value, 3);
    if (text.size() == 1)
        return text + ".00";
    if (text.size() == 2)
        return text + ".0";
    if (text.size() == 3 && text.find('.') != std::string::npos)
        return text + "0";
    return text;
}

std::string NumberUtil::Shorten(double value) {
    if (std::isnan(value))
        return NonFinite(value);
    if (value < 0)
        return "-" + Shorten(-value);
    // Rounding half to even for the choice of unit, as the counters always did.
    if (std::nearbyint(value) < 1000.0)
        return FormatFixed0(value);
    static constexpr struct {
        double Divisor;
        const char* Suffix;
    } Units[] = {{1e3, "k"}, {1e6, "M"}, {1e9, "B"}, {1e12, "T"}};
    for (const auto& unit : Units) {
        double scaled = value / unit.Divisor;
        // Comparing the rounded quotient moves 999600 on from "k", where it would show as 1000, to
        // "1.00M".
        if (std::nearbyint(scaled) < 1000.0)
            return To4Letters(scaled) + unit.Suffix;
    }
    // Reached when even the largest unit leaves 1000 or more, so the scientific form shows: 1e15
    // gives "1E+15".
    return To4Letters(value);
}
