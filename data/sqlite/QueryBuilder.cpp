/*
 * Puts SQL texts together from table names, column names and column types. CreateTableQuery checks
 * its names with IsSafeName and takes its types from GetInsertAttriList; the insert and alter
 * builders check nothing, so their callers must have passed the names through IsSafeName.
 */
#include "data/sqlite/QueryBuilder.h"

namespace Shared::Database {

// Accepts ASCII letters, digits and underscores, with no digit in front: "_id2" passes, "2id" and
// "" do not.
bool QueryBuilder::IsSafeName(std::string_view name) {
    if (name.empty())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

std::vector<std::string> QueryBuilder::GetInsertAttriList(const std::vector<std::string>& attrs,
                                                          const std::vector<std::string>& defaults) {
    std::vector<std::string> out = attrs;
    if (defaults.empty())
        return out;
    // The default is pasted in as SQL, so a text default must bring its own quotes. "TEXT NOT
    // NULL" with the default '' becomes "TEXT NOT NULL DEFAULT ''". Columns beyond the end of
    // defaults stay unchanged.
    for (size_t i = 0; i < out.size() && i < defaults.size(); ++i)
        if (out[i].find("PRIMARY KEY") == std::string::npos)
            out[i] += " DEFAULT " + defaults[i];
    return out;
}

std::string QueryBuilder::CreateTableQuery(const std::string& table, const std::vector<std::string>& attrs,
                                           const std::vector<std::string>& names,
                                           const std::vector<std::string>& defaults) {
    if (attrs.empty() || names.empty() || attrs.size() != names.size() || !IsSafeName(table))
        return {};
    for (size_t i = 0; i < names.size(); ++i)
        if (!IsSafeName(names[i]) || attrs[i].empty())
            return {};
    auto completed = GetInsertAttriList(attrs, defaults);
    std::string sql = "CREATE TABLE " + table + " ( ";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i)
            sql += ", ";
        sql += names[i] + " " + completed[i];
    }
    sql += " );";
    return sql;
}

std::string QueryBuilder::InsertDataQuery(const std::string& table, const std::vector<std::string>& names,
                                          size_t count) {
    std::string cols, marks;
    for (size_t i = 0; i < count && i < names.size(); ++i) {
        if (i) {
            cols += ",";
            marks += ",";
        }
        cols += names[i];
        marks += "?";
    }
    // REPLACE removes a stored row with the same key before it inserts, so columns left out of the
    // list do not keep their old values.
    return "REPLACE INTO " + table + " (" + cols + ") VALUES (" + marks + ");";
}

std::string QueryBuilder::AlterTableAddColumnQuery(const std::string& table, const std::string& name,
                                                   const std::string& completedType) {
    return "ALTER TABLE " + table + " ADD COLUMN " + name + " " + completedType;
}

} // namespace Shared::Database
