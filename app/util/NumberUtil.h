#pragma once

#include <string>

// Short number texts for counters, independent of the process locale.
struct NumberUtil {
    // 999 -> "999", 1500 -> "1.50k", 12345 -> "12.3k", 999500 -> "1.00M"; suffixes k, M, B, T.
    static std::string Shorten(double value);
    // Three significant digits, padded to four characters ("1" -> "1.00", "12" -> "12.0", "1.5" -> "1.50").
    static std::string To4Letters(double value);
    // Helpers of the two: general format with `precision` significant digits (half away from zero, "E+XX"
    // exponent when the exponent is at least the precision or below -5), and fixed with no decimals.
    static std::string FormatGeneral(double value, int precision);
    static std::string FormatFixed0(double value);
    // The value of one hexadecimal digit of either case, or -1 for any other character.
    static int HexDigit(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }
};
