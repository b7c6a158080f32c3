#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/sqlite/DataTable.h"

namespace Shared::Database {

// Reads one table of a master file: row 0 names the columns, row 1 is skipped, rows 2 on are data. Each
// column of the description takes the value under its name (its default text when the file lacks the
// column), converted by the column's type. Malformed data (a table or row that is no array, a header that
// is not all texts, a row shorter than its header, a value of the wrong kind) is an error, never a guess.
class MasterTableReader {
public:
    enum class Result { Missing, Rows, Error };

    // Missing: the file has no such table or it has no rows (the cache keeps what it holds).
    // Rows: onRow was called for each data row in file order (it may be called for none).
    static Result Read(const nlohmann::json& gameMaster, const std::string& table,
                       const std::vector<std::string>& names, const std::vector<std::string>& attrs,
                       const std::vector<std::string>& defaults,
                       const std::function<bool(const DataRow&)>& onRow, std::string& error);

    // One data row in description order (the column map gives each column's position in the row, -1 when
    // the header lacks it). False with an error when a value does not convert.
    static bool CreateDataRow(const nlohmann::json& values, const std::vector<int>& columnMap,
                              const std::vector<std::string>& attrs, const std::vector<std::string>& defaults,
                              std::vector<SqlValue>& out, std::string& error);
};

} // namespace Shared::Database
