#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Shared::Database {

// One cell as it crosses the database boundary: null, a 64-bit integer, a double, a text or a blob.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string, std::vector<std::uint8_t>>;

// Conversions used when a cell becomes a row field. Each answers nothing when the value cannot be read as
// the wanted type (a text that is no number, a blob, null), so a bad cell is a failed read, never a guess.
namespace SqlConvert {

std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

std::optional<std::int64_t> ToInt64(const SqlValue& v);
// Also refuses values outside the 32-bit range.
std::optional<std::int32_t> ToInt32(const SqlValue& v);
// Non-zero numbers are true; texts "True"/"False" (any case) or a number.
std::optional<bool> ToBool(const SqlValue& v);
std::optional<float> ToFloat(const SqlValue& v);
std::optional<std::string> ToText(const SqlValue& v);

// Shortest text that reads back as the same value ("0.1", "1", "2.5").
std::string FormatFloat(float f);
std::string FormatDouble(double d);
// A float stored as REAL goes through its shortest text, so 0.1f is stored as 0.1.
double FloatToStored(float f);

} // namespace SqlConvert

} // namespace Shared::Database
