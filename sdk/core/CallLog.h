#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Sdk {

// One call a device service was asked: its name and its arguments as text (keys and ids masked).
struct CallRecord {
    std::string Name;
    std::vector<std::string> Args;

    // "Name(a, b)".
    std::string ToString() const;
    bool operator==(const CallRecord&) const = default;
};

// The calls a stand-in was asked, in order, for tests (and the debug menu) to read. Only the newest
// MaxEntries are kept, so a long desktop run cannot grow it without bound.
class CallLog {
public:
    static constexpr std::size_t MaxEntries = 4096;

    explicit CallLog(std::string tag) : _tag(std::move(tag)) {}

    void Add(std::string name, std::vector<std::string> args = {});
    void Clear() { _entries.clear(); }

    const std::deque<CallRecord>& Entries() const { return _entries; }
    // The names of the kept entries, in order.
    std::vector<std::string> Names() const;
    int Count(std::string_view name) const;
    // The newest entry of that name, or nullptr.
    const CallRecord* Last(std::string_view name) const;
    const std::string& Tag() const { return _tag; }

private:
    std::string _tag;
    std::deque<CallRecord> _entries;
};

// A key or id as it may appear in logs: "****" and its last four characters; eight characters or fewer are
// hidden whole, and an empty id stays empty so that a missing one can still be seen.
std::string MaskId(std::string_view id);

// Argument texts for log entries.
std::string LogArg(bool value);
std::string LogArg(double value);
std::string LogArg(int value);

} // namespace Sdk
