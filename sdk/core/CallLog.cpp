/*
 * Keeps a bounded list of calls and makes the argument texts for it. Names, Count and Last see
 * just the entries still kept, so a call pushed out by newer ones no longer counts. Add stores
 * texts as given, so ids must be masked before they reach it.
 */
#include "sdk/core/CallLog.h"

#include <algorithm>
#include <cstdio>

namespace Sdk {

std::string CallRecord::ToString() const {
    std::string out = Name + "(";
    for (std::size_t i = 0; i < Args.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += Args[i];
    }
    return out + ")";
}

void CallLog::Add(std::string name, std::vector<std::string> args) {
    _entries.push_back(CallRecord{std::move(name), std::move(args)});
    // Each call adds one entry, so removing one holds the limit: the 4097th evicts the first.
    if (_entries.size() > MaxEntries)
        _entries.pop_front();
}

std::vector<std::string> CallLog::Names() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (auto& e : _entries)
        names.push_back(e.Name);
    return names;
}

int CallLog::Count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [&](auto& e) { return e.Name == name; }));
}

const CallRecord* CallLog::Last(std::string_view name) const {
    // Searches from the newest end; the returned pointer is valid only until that entry is evicted
    // or cleared.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
        if (it->Name == name)
            return &*it;
    return nullptr;
}

std::string MaskId(std::string_view id) {
    if (id.empty())
        return {};
    if (id.size() <= 8)
        return "****";
    return "****" + std::string(id.substr(id.size() - 4));
}

std::string LogArg(bool value) {
    return value ? "true" : "false";
}

std::string LogArg(double value) {
    char buf[64];
    // %g keeps six significant digits: 4.0 gives "4", 1234567.0 gives "1.23457e+06".
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

std::string LogArg(int value) {
    return std::to_string(value);
}

} // namespace Sdk
