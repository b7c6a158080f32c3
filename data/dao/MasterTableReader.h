#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/api/MasterDocument.h"

namespace Shared::Database {

// Reads one table of a master file: row 0 names the columns, row 1 is skipped, rows 2 on are data. Each
// column of the description takes the value under its name (its default text when the file lacks the
// column), converted by the column's type. Malformed data (a table or row that is no array, a header that
// is not all texts, a row shorter than its header, a value of the wrong kind) is an error, never a guess.
class MasterTableReader {
public:
    using Value = API::MasterDocument::Value;
    enum class Result { Missing, Rows, Error };
    // Of a row: every value fits (Ok); one fits its column's type but not the field (OutOfRange); one does
    // not even fit its column's type (WrongType), which is the one reported when both occur.
    enum class Conversion { Ok, OutOfRange, WrongType };
    enum class ColumnType { Integer, Real, Text };

    // Missing: the file has no such table or it has no rows (the cache keeps what it holds).
    // Rows: onRow was called with each data row's values in description order, in file order (perhaps for
    // none), and answered Ok for each.
    static Result Read(const API::MasterDocument& doc, const std::string& table,
                       const std::vector<std::string>& names, const std::vector<std::string>& defaults,
                       const std::function<Conversion(std::span<const Value>)>& onRow, std::string& error);

    // One data row in description order: the value at each column's position in the file row (the column
    // map, -1 when the header lacks the column), else the column's default.
    static void CreateDataRow(std::span<const Value> row, const std::vector<int>& columnMap,
                              const std::vector<Value>& defaults, std::vector<Value>& out);

    // The type of a column by its type text.
    static ColumnType TypeOf(const std::string& attr);

    // A value into a row field: first converted to its column's type (numbers to text in the "en-US"
    // form, texts to numbers by parsing, booleans to 1 and 0), then read as the field's type.
    static Conversion ReadCell(const Value& v, ColumnType type, int& out);
    static Conversion ReadCell(const Value& v, ColumnType type, std::int64_t& out);
    static Conversion ReadCell(const Value& v, ColumnType type, bool& out);
    static Conversion ReadCell(const Value& v, ColumnType type, float& out);
    static Conversion ReadCell(const Value& v, ColumnType type, std::string& out);
};

} // namespace Shared::Database
