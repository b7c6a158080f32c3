/*
 * Holds a whole "gameMaster" object in three flat arrays and converts it from and to nlohmann
 * JSON. A table marks its rows by a start index and a count into the row array, and a row marks
 * its values the same way in the value array. The Add calls append and raise the count of the last
 * parent, so a table must be finished before the next one starts. Rows and Values then hand out
 * spans over those ranges without copying.
 */
#include "data/api/MasterDocument.h"

#include <nlohmann/json.hpp>

namespace Shared::API {

namespace {
using json = nlohmann::json;
using Kind = MasterDocument::Kind;

Kind KindOf(const json& v) {
    switch (v.type()) {
    case json::value_t::boolean:
        return Kind::Boolean;
    case json::value_t::number_integer:
        return Kind::Integer;
    case json::value_t::number_unsigned:
        return Kind::Unsigned;
    case json::value_t::number_float:
        return Kind::Float;
    case json::value_t::string:
        return Kind::Text;
    case json::value_t::array:
        return Kind::Array;
    case json::value_t::object:
        return Kind::Object;
    default:
        return Kind::Null;
    }
}

// A text becomes a view into the string held by v, so v must outlive the result. Null, lists and
// objects carry their kind alone.
MasterDocument::Value ValueOf(const json& v) {
    MasterDocument::Value out;
    out.Type = KindOf(v);
    switch (out.Type) {
    case Kind::Boolean:
        out.Boolean = v.get<bool>();
        break;
    case Kind::Integer:
        out.Integer = v.get<std::int64_t>();
        break;
    case Kind::Unsigned:
        out.Unsigned = v.get<std::uint64_t>();
        break;
    case Kind::Float:
        out.Float = v.get<double>();
        break;
    case Kind::Text:
        out = MasterDocument::Value::OfText(v.get_ref<const std::string&>());
        break;
    default:
        break;
    }
    return out;
}

json JsonOf(const MasterDocument::Value& v) {
    switch (v.Type) {
    case Kind::Boolean:
        return v.Boolean;
    case Kind::Integer:
        return v.Integer;
    case Kind::Unsigned:
        return v.Unsigned;
    case Kind::Float:
        return v.Float;
    case Kind::Text:
        return std::string(v.TextView());
    case Kind::Array:
        return json::array();
    case Kind::Object:
        return json::object();
    case Kind::Null:
        break;
    }
    return nullptr;
}

// A table or row that is no list: its kind alone, as a value.
json JsonOfKind(Kind kind) {
    MasterDocument::Value v;
    v.Type = kind;
    return JsonOf(v);
}
} // namespace

MasterDocument::Value MasterDocument::Value::OfText(std::string_view text) {
    Value v;
    v.Type = Kind::Text;
    v.Text = text.data();
    // Lengths are kept in 32 bits, so a text must be shorter than 4 GiB.
    v.Size = static_cast<std::uint32_t>(text.size());
    return v;
}

const MasterDocument::Table* MasterDocument::Find(std::string_view name) const {
    // Searching from the back makes the last of several equal names win.
    for (auto it = _tables.rbegin(); it != _tables.rend(); ++it)
        if (it->Name == name)
            return &*it;
    return nullptr;
}

void MasterDocument::AddTable(std::string_view name, Kind type) {
    // The new table starts where the row array ends: after a first table with 2 rows, the second
    // gets First 2 and Count 0, and AddRow raises the count.
    _tables.push_back({name, type, static_cast<std::uint32_t>(_rows.size()), 0});
}

void MasterDocument::AddRow(Kind type) {
    _rows.push_back({type, static_cast<std::uint32_t>(_values.size()), 0});
    // Needs an earlier AddTable, since back() on an empty vector is undefined.
    ++_tables.back().Count;
}

void MasterDocument::AddValue(const Value& value) {
    _values.push_back(value);
    // Needs an earlier AddRow, for the same reason.
    ++_rows.back().Count;
}

// Drops the entries but not the owned text, which stays until Own replaces it or the document
// goes.
void MasterDocument::Clear() {
    _tables.clear();
    _rows.clear();
    _values.clear();
}

MasterDocument MasterDocument::FromJson(const json& gameMaster, std::string_view onlyTable) {
    MasterDocument doc;
    if (!gameMaster.is_object())
        return doc;
    for (auto it = gameMaster.begin(); it != gameMaster.end(); ++it) {
        // An object iterator's key lives in the node, so the view stays valid with it.
        const std::string& name = it.key();
        if (!onlyTable.empty() && name != onlyTable)
            continue;
        const json& table = it.value();
        // A member that is no list is still recorded, with Count 0, so Find can tell it from an
        // absent one.
        doc.AddTable(name, KindOf(table));
        if (!table.is_array())
            continue;
        for (const auto& row : table) {
            doc.AddRow(KindOf(row));
            if (row.is_array())
                for (const auto& v : row)
                    doc.AddValue(ValueOf(v));
        }
    }
    return doc;
}

json MasterDocument::ToJson() const {
    json out = json::object();
    for (const auto& table : _tables) {
        // A repeated name lands on the same member and is assigned afresh, so the last table wins
        // here as it does in Find.
        json& t = out[std::string(table.Name)];
        if (table.Type != Kind::Array) {
            t = JsonOfKind(table.Type);
            continue;
        }
        t = json::array();
        for (const auto& row : Rows(table)) {
            if (row.Type != Kind::Array) {
                t.push_back(JsonOfKind(row.Type));
                continue;
            }
            json r = json::array();
            for (const auto& v : Values(row))
                r.push_back(JsonOf(v));
            t.push_back(std::move(r));
        }
    }
    return out;
}

} // namespace Shared::API
