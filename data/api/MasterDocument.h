#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Shared::API {

// The "gameMaster" object of a master file in the compact form the table readers walk: one entry per
// member (a table), each table's rows, each row's values. Only what a table reader looks at is kept: a
// value that is itself a list or an object keeps its kind but not its content. Texts are views into the
// decoded file text the document owns, or into the JSON node it was built from (which must then outlive
// it).
class MasterDocument {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, Text, Array, Object };

    // One value: the number kinds as JSON readers tell them apart (a non-negative whole number is
    // Unsigned, a negative one Integer, anything with a fraction or exponent, or too large, Float).
    struct Value {
        Kind Type = Kind::Null;
        std::uint32_t Size = 0; // of a text
        union {
            bool Boolean;
            std::int64_t Integer = 0;
            std::uint64_t Unsigned;
            double Float;
            const char* Text;
        };

        std::string_view TextView() const { return {Text, Size}; }
        static Value OfText(std::string_view text);
    };

    struct Row {
        Kind Type = Kind::Null; // Array for a row of values, else what stood in its place
        std::uint32_t First = 0, Count = 0;
    };

    struct Table {
        std::string_view Name;
        Kind Type = Kind::Null; // Array for a list of rows
        std::uint32_t First = 0, Count = 0;
    };

    MasterDocument() = default;
    MasterDocument(MasterDocument&&) = default;
    MasterDocument& operator=(MasterDocument&&) = default;

    // The table under name; of repeated names the last, as JSON objects keep it. Null when absent.
    const Table* Find(std::string_view name) const;
    std::span<const Row> Rows(const Table& table) const { return {_rows.data() + table.First, table.Count}; }
    std::span<const Value> Values(const Row& row) const { return {_values.data() + row.First, row.Count}; }
    const std::vector<Table>& Tables() const { return _tables; }

    // A document over a parsed "gameMaster" node; only the member `onlyTable` when it is not empty.
    static MasterDocument FromJson(const nlohmann::json& gameMaster, std::string_view onlyTable = {});
    // The document as a JSON object. What the document keeps only the kind of (a list or object inside a
    // row, a table or row that is no list) comes back as an empty value of that kind.
    nlohmann::json ToJson() const;

    // Building, in file order: a table, then its rows, each followed by its values.
    void AddTable(std::string_view name, Kind type);
    void AddRow(Kind type);
    void AddValue(const Value& value);
    void Clear();
    // Keeps the text the views point into.
    void Own(std::unique_ptr<std::string> text) { _source = std::move(text); }

private:
    std::unique_ptr<std::string> _source; // on the heap, so views survive a move of the document
    std::vector<Table> _tables;
    std::vector<Row> _rows;
    std::vector<Value> _values;
};

} // namespace Shared::API
