#include "data/dao/MasterTableReader.h"

#include <cmath>
#include <limits>
#include <memory>

#include <nlohmann/json.hpp>

#include "data/dao/BaseDAO.h"

namespace Shared::Database {

namespace {
using json = nlohmann::json;

enum class Kind { Integer, Real, Text };
Kind KindOf(const std::string& attr) {
    if (attr == AttrType::Real)
        return Kind::Real;
    if (attr == AttrType::Text)
        return Kind::Text;
    return Kind::Integer;
}

std::optional<SqlValue> ToInteger(const json& v) {
    std::optional<std::int64_t> i;
    if (v.is_number_integer() && v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            i = static_cast<std::int64_t>(u);
    } else if (v.is_number_integer()) {
        i = v.get<std::int64_t>();
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 4.0e9)
            i = static_cast<std::int64_t>(d);
    } else if (v.is_string()) {
        i = SqlConvert::ParseInt64(v.get_ref<const std::string&>());
    } else if (v.is_boolean()) {
        i = v.get<bool>() ? 1 : 0;
    }
    if (!i || *i < std::numeric_limits<std::int32_t>::min() || *i > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return SqlValue(*i);
}

std::optional<SqlValue> ToReal(const json& v) {
    std::optional<double> d;
    if (v.is_number())
        d = v.get<double>();
    else if (v.is_string())
        d = SqlConvert::ParseDouble(v.get_ref<const std::string&>());
    else if (v.is_boolean())
        d = v.get<bool>() ? 1.0 : 0.0;
    if (!d || !std::isfinite(*d) || std::fabs(*d) > std::numeric_limits<float>::max())
        return std::nullopt;
    return SqlValue(static_cast<double>(static_cast<float>(*d)));
}

std::optional<SqlValue> ToText(const json& v) {
    if (v.is_string())
        return SqlValue(v.get<std::string>());
    if (v.is_number_unsigned())
        return SqlValue(std::to_string(v.get<std::uint64_t>()));
    if (v.is_number_integer())
        return SqlValue(std::to_string(v.get<std::int64_t>()));
    if (v.is_number_float())
        return SqlValue(SqlConvert::FormatDouble(v.get<double>()));
    if (v.is_boolean())
        return SqlValue(std::string(v.get<bool>() ? "1" : "0"));
    return std::nullopt;
}

std::optional<SqlValue> Convert(const json& v, Kind kind) {
    switch (kind) {
    case Kind::Integer:
        return ToInteger(v);
    case Kind::Real:
        return ToReal(v);
    case Kind::Text:
        return ToText(v);
    }
    return std::nullopt;
}
} // namespace

bool MasterTableReader::CreateDataRow(const json& values, const std::vector<int>& columnMap,
                                      const std::vector<std::string>& attrs,
                                      const std::vector<std::string>& defaults, std::vector<SqlValue>& out,
                                      std::string& error) {
    out.clear();
    out.reserve(columnMap.size());
    for (size_t c = 0; c < columnMap.size(); ++c) {
        Kind kind = KindOf(attrs[c]);
        std::optional<SqlValue> v;
        if (columnMap[c] < 0)
            v = Convert(json(defaults[c]), kind);
        else
            v = Convert(values[static_cast<size_t>(columnMap[c])], kind);
        if (!v) {
            error = "value of the wrong type";
            return false;
        }
        out.push_back(std::move(*v));
    }
    return true;
}

MasterTableReader::Result MasterTableReader::Read(const json& gameMaster, const std::string& table,
                                                  const std::vector<std::string>& names,
                                                  const std::vector<std::string>& attrs,
                                                  const std::vector<std::string>& defaults,
                                                  const std::function<bool(const DataRow&)>& onRow,
                                                  std::string& error) {
    auto it = gameMaster.find(table);
    if (it == gameMaster.end())
        return Result::Missing;
    const json& rows = *it;
    if (!rows.is_array()) {
        error = "table " + table + " is not a list of rows";
        return Result::Error;
    }
    if (rows.empty())
        return Result::Missing;
    const json& header = rows[0];
    if (!header.is_array()) {
        error = "table " + table + " has no header row";
        return Result::Error;
    }
    for (const auto& h : header)
        if (!h.is_string()) {
            error = "table " + table + " has a header that is not all column names";
            return Result::Error;
        }
    std::vector<int> columnMap(names.size(), -1);
    for (size_t c = 0; c < names.size(); ++c)
        for (size_t h = 0; h < header.size(); ++h)
            if (header[h].get_ref<const std::string&>() == names[c]) {
                columnMap[c] = static_cast<int>(h);
                break;
            }
    DataRow data(std::make_shared<const std::vector<std::string>>(names), {});
    std::vector<SqlValue>& values = data.MutableValues();
    for (size_t r = 2; r < rows.size(); ++r) {
        const json& row = rows[r];
        if (!row.is_array() || row.size() < header.size()) {
            error = "table " + table + " has a row shorter than its header (row " + std::to_string(r) + ")";
            return Result::Error;
        }
        if (!CreateDataRow(row, columnMap, attrs, defaults, values, error)) {
            error = "table " + table + " row " + std::to_string(r) + ": " + error;
            return Result::Error;
        }
        if (!onRow(data)) {
            error = "table " + table + " row " + std::to_string(r) + ": value out of range";
            return Result::Error;
        }
    }
    return Result::Rows;
}

} // namespace Shared::Database
