/*
 * Turns one table of a parsed master document into rows whose values stand in the order of the
 * caller's column description. Read checks the table's shape, maps the header to that description
 * once, then rebuilds each data row through CreateDataRow and hands it to the callback. The
 * callback is expected to pass the values to ReadCell, which converts them first by column type
 * and then by field type. No state is kept between calls: failures travel back as Conversion
 * codes, which Read turns into an error text and an end to the table.
 */
#include "data/dao/MasterTableReader.h"

#include <cmath>
#include <limits>
#include <optional>

#include "data/dao/BaseDAO.h"

namespace Shared::Database {

namespace {
using Kind = API::MasterDocument::Kind;
using Value = MasterTableReader::Value;
using ColumnType = MasterTableReader::ColumnType;
using Conversion = MasterTableReader::Conversion;

// The value as an integer column holds it: 32 bits, whole numbers only.
std::optional<std::int64_t> IntegerOf(const Value& v) {
    std::optional<std::int64_t> i;
    switch (v.Type) {
    case Kind::Unsigned:
        // Compared while still unsigned: a value above the signed 64-bit range would turn negative
        // in the cast, so 18446744073709551615 would become -1 and pass the range check below.
        if (v.Unsigned <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            i = static_cast<std::int64_t>(v.Unsigned);
        break;
    case Kind::Integer:
        i = v.Integer;
        break;
    case Kind::Float:
        // Converting a double that int64 cannot hold is undefined, so size is bounded before the
        // cast. 7.0 gives 7 and 7.5 is refused; 3.0e9 passes here but fails the 32-bit check
        // below.
        if (std::isfinite(v.Float) && v.Float == std::floor(v.Float) && std::fabs(v.Float) < 4.0e9)
            i = static_cast<std::int64_t>(v.Float);
        break;
    case Kind::Text:
        i = SqlConvert::ParseInt64(v.TextView());
        break;
    case Kind::Boolean:
        i = v.Boolean ? 1 : 0;
        break;
    default:
        break;
    }
    // Integers, parsed texts and whole floats get their exact 32-bit limit only here; kinds
    // without a case arrive empty and are refused too.
    if (!i || *i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return i;
}

// The value as a real column holds it: a single-precision float.
std::optional<double> RealOf(const Value& v) {
    std::optional<double> d;
    switch (v.Type) {
    case Kind::Unsigned:
        d = static_cast<double>(v.Unsigned);
        break;
    case Kind::Integer:
        d = static_cast<double>(v.Integer);
        break;
    case Kind::Float:
        d = v.Float;
        break;
    case Kind::Text:
        d = SqlConvert::ParseDouble(v.TextView());
        break;
    case Kind::Boolean:
        d = v.Boolean ? 1.0 : 0.0;
        break;
    default:
        break;
    }
    // The limit is tested before narrowing, because converting a double outside float's range is
    // undefined.
    if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<float>::max())
        return std::nullopt;
    // Rounding through float makes the later cast to a float field exact, and gives other field
    // types the same rounded value: 0.1 becomes about 0.100000001.
    return static_cast<double>(static_cast<float>(*d));
}

// Kinds without a case, such as an array, give nothing rather than an empty text, so the cell ends
// as WrongType.
std::optional<std::string> TextOf(const Value& v) {
    switch (v.Type) {
    case Kind::Text:
        return std::string(v.TextView());
    case Kind::Unsigned:
        return std::to_string(v.Unsigned);
    case Kind::Integer:
        return std::to_string(v.Integer);
    case Kind::Float:
        return SqlConvert::FormatDouble(v.Float);
    case Kind::Boolean:
        return std::string(v.Boolean ? "1" : "0");
    default:
        return std::nullopt;
    }
}

std::optional<SqlValue> ToColumn(const Value& v, ColumnType type) {
    switch (type) {
    case ColumnType::Integer:
        if (auto i = IntegerOf(v))
            return SqlValue(*i);
        break;
    case ColumnType::Real:
        if (auto d = RealOf(v))
            return SqlValue(*d);
        break;
    case ColumnType::Text:
        if (auto s = TextOf(v))
            return SqlValue(std::move(*s));
        break;
    }
    return std::nullopt;
}

// The general path: the column's value, then the field's reading of it.
template <typename V, typename Read>
Conversion ViaColumn(const Value& v, ColumnType type, V& out, Read read) {
    // The two steps fail differently: no column value is WrongType, while a column value that the
    // field cannot take is OutOfRange. On either failure the field keeps its old content.
    auto column = ToColumn(v, type);
    if (!column)
        return Conversion::WrongType;
    auto field = read(*column);
    if (!field)
        return Conversion::OutOfRange;
    out = std::move(*field);
    return Conversion::Ok;
}

// The direct path: the column's value is already of the field's type.
template <typename V, typename X> Conversion Direct(const std::optional<X>& column, V& out) {
    if (!column)
        return Conversion::WrongType;
    // The cast loses nothing for the pairs used here, since IntegerOf has already limited the
    // value to 32 bits and RealOf has rounded it to float.
    out = static_cast<V>(*column);
    return Conversion::Ok;
}
} // namespace

ColumnType MasterTableReader::TypeOf(const std::string& attr) {
    if (attr == AttrType::Real)
        return ColumnType::Real;
    if (attr == AttrType::Text)
        return ColumnType::Text;
    // Every other type text, the primary key's included, counts as an integer column.
    return ColumnType::Integer;
}

// The common pairs (an integer column into an int, a real column into a float, a text column into a
// text) go straight to the field; the result is the same as the general path's.
Conversion MasterTableReader::ReadCell(const Value& v, ColumnType type, int& out) {
    return type == ColumnType::Integer ? Direct(IntegerOf(v), out)
                                       : ViaColumn(v, type, out, SqlConvert::ToInt32);
}

Conversion MasterTableReader::ReadCell(const Value& v, ColumnType type, std::int64_t& out) {
    // The column step still applies its 32-bit limit, so 3000000000 in an integer column is
    // WrongType even though this field could hold it.
    return ViaColumn(v, type, out, SqlConvert::ToInt64);
}

Conversion MasterTableReader::ReadCell(const Value& v, ColumnType type, bool& out) {
    return ViaColumn(v, type, out, SqlConvert::ToBool);
}

Conversion MasterTableReader::ReadCell(const Value& v, ColumnType type, float& out) {
    return type == ColumnType::Real ? Direct(RealOf(v), out) : ViaColumn(v, type, out, SqlConvert::ToFloat);
}

Conversion MasterTableReader::ReadCell(const Value& v, ColumnType type, std::string& out) {
    if (type == ColumnType::Text && v.Type == Kind::Text) {
        // Copies the characters straight into the field, sparing the temporary strings of the
        // general path.
        out.assign(v.Text, v.Size);
        return Conversion::Ok;
    }
    return ViaColumn(v, type, out, SqlConvert::ToText);
}

void MasterTableReader::CreateDataRow(std::span<const Value> row, const std::vector<int>& columnMap,
                                      const std::vector<Value>& defaults, std::vector<Value>& out) {
    out.resize(columnMap.size());
    // With names id, level, name and a file header of id, name, the map is 0, -1, 1; a file row 7,
    // "A" then becomes 7, level's default, "A". The row must reach the highest mapped position,
    // which Read ensures by its length check.
    for (size_t c = 0; c < columnMap.size(); ++c)
        out[c] = columnMap[c] < 0 ? defaults[c] : row[static_cast<size_t>(columnMap[c])];
}

MasterTableReader::Result
MasterTableReader::Read(const API::MasterDocument& doc, const std::string& table,
                        const std::vector<std::string>& names, const std::vector<std::string>& defaults,
                        const std::function<Conversion(std::span<const Value>)>& onRow, std::string& error) {
    const auto* found = doc.Find(table);
    // Both Missing returns leave the error text untouched, as absence is not a failure.
    if (!found)
        return Result::Missing;
    if (found->Type != Kind::Array) {
        error = "table " + table + " is not a list of rows";
        return Result::Error;
    }
    auto rows = doc.Rows(*found);
    if (rows.empty())
        return Result::Missing;
    if (rows[0].Type != Kind::Array) {
        error = "table " + table + " has no header row";
        return Result::Error;
    }
    auto header = doc.Values(rows[0]);
    for (const auto& h : header)
        if (h.Type != Kind::Text) {
            error = "table " + table + " has a header that is not all column names";
            return Result::Error;
        }
    std::vector<int> columnMap(names.size(), -1);
    for (size_t c = 0; c < names.size(); ++c)
        for (size_t h = 0; h < header.size(); ++h)
            if (header[h].TextView() == names[c]) {
                // The first match wins when the header repeats a name. Header names that the
                // description lacks are never mapped, so their values are ignored.
                columnMap[c] = static_cast<int>(h);
                break;
            }
    std::vector<Value> fallback;
    fallback.reserve(defaults.size());
    // Defaults become text values and so take the same conversions as file texts: "0" for an
    // integer column is parsed to 0. A default that does not parse fails the first data row that
    // needs it.
    for (const auto& d : defaults)
        fallback.push_back(Value::OfText(d));
    std::vector<Value> values;
    // A table with only its first one or two rows skips this loop and still returns Rows, so
    // MasterDAO replaces its cache with an empty one.
    for (size_t r = 2; r < rows.size(); ++r) {
        // Longer rows are accepted and their surplus values ignored. The reported number is the
        // index in the file's table, so the first data row is row 2.
        if (rows[r].Type != Kind::Array || rows[r].Count < header.size()) {
            error = "table " + table + " has a row shorter than its header (row " + std::to_string(r) + ")";
            return Result::Error;
        }
        CreateDataRow(doc.Values(rows[r]), columnMap, fallback, values);
        // The buffer behind the span is overwritten for the next row, so the callback must take
        // what it needs during the call. Rows accepted before a failure are not taken back here;
        // MasterDAO gathers them in a local list that it drops on Error.
        switch (onRow(values)) {
        case Conversion::Ok:
            break;
        case Conversion::WrongType:
            error = "table " + table + " row " + std::to_string(r) + ": value of the wrong type";
            return Result::Error;
        case Conversion::OutOfRange:
            error = "table " + table + " row " + std::to_string(r) + ": value out of range";
            return Result::Error;
        }
    }
    return Result::Rows;
}

} // namespace Shared::Database
