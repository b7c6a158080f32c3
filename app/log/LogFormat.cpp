/*
 * Expands numbered placeholders in one left-to-right pass. Inserted text is not scanned again, so
 * an argument that itself contains "{0}" comes out unchanged.
 */
#include "app/log/LogFormat.h"

std::string LogFormat::Apply(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Must come before the placeholder search: "{{0}}" gives "{0}", not the first argument.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            out += format.substr(i);
            break;
        }
        // "{n}", "{n:format}" or "{n,width}": the index picks the argument; the rest is not applied.
        auto inside = format.substr(i + 1, close - i - 1);
        size_t digits = 0;
        size_t index = 0;
        // Six digits at most, which keeps the index below a million. A seventh digit fails the
        // test below, so "{1234567}" is copied as written.
        while (digits < inside.size() && digits < 6 && inside[digits] >= '0' && inside[digits] <= '9')
            index = index * 10 + static_cast<size_t>(inside[digits++] - '0');
        bool wellFormed =
            digits > 0 && (digits == inside.size() || inside[digits] == ':' || inside[digits] == ',');
        if (wellFormed && index < args.size())
            out += args[index];
        else
            out += format.substr(i, close - i + 1);
        // The loop's own increment then steps past the closing brace.
        i = close;
    }
    return out;
}
