#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Shared::Database {

// Builds the SQL texts of the access layer. Table and column names come only from our table classes and
// must be plain identifiers; every value goes in through a bound parameter, never into the text.
class QueryBuilder {
public:
    static bool IsSafeName(std::string_view name);

    // Each type text with " DEFAULT " and its default appended, except the primary key's.
    static std::vector<std::string> GetInsertAttriList(const std::vector<std::string>& attrs,
                                                       const std::vector<std::string>& defaults);
    // "CREATE TABLE t ( a TYPE, ... );" or empty when a list is empty, a name or type is empty or unsafe.
    static std::string CreateTableQuery(const std::string& table, const std::vector<std::string>& attrs,
                                        const std::vector<std::string>& names,
                                        const std::vector<std::string>& defaults);
    // "REPLACE INTO t (a,b) VALUES (?,?);" over the first `count` names.
    static std::string InsertDataQuery(const std::string& table, const std::vector<std::string>& names,
                                       size_t count);
    static std::string AlterTableAddColumnQuery(const std::string& table, const std::string& name,
                                                const std::string& completedType);
};

} // namespace Shared::Database
