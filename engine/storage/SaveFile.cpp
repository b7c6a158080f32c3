/*
 * Holds typed key-value entries in memory and moves them to and from a versioned JSON file. Load
 * reads the bytes and hands them to Parse, which fills _entries through ReadEntry; Save turns them
 * back with Serialize and writes them with AtomicFile. Setters and the defaulting getters change
 * memory only, through Put, which marks the file dirty until Save succeeds. _damaged records that
 * the file held something unreadable, which makes Save keep a copy before overwriting.
 */
#include "engine/storage/SaveFile.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Preferences.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// Maps a C++ type to its tag at compile time. A type not named here falls to String, so a new
// alternative in Value needs its own branch here, in TypeName and in ReadEntry.
template <typename T> constexpr SaveFile::EntryType TypeOfValue() {
    if constexpr (std::is_same_v<T, std::int32_t>)
        return SaveFile::EntryType::Int;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return SaveFile::EntryType::Long;
    else if constexpr (std::is_same_v<T, float>)
        return SaveFile::EntryType::Float;
    else if constexpr (std::is_same_v<T, double>)
        return SaveFile::EntryType::Double;
    else if constexpr (std::is_same_v<T, bool>)
        return SaveFile::EntryType::Bool;
    else
        return SaveFile::EntryType::String;
}

SaveFile::EntryType TypeOfVariant(const SaveFile::Value& v) {
    return std::visit([](const auto& x) { return TypeOfValue<std::decay_t<decltype(x)>>(); }, v);
}

bool IsValidText(const std::string& text) {
    // With its default error handler, dump throws a type_error for text that is not UTF-8.
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::type_error&) {
        return false; // not UTF-8: it could not be written back
    }
}

// One entry of the file into a value; nullopt when its type tag or value is not sound.
std::optional<SaveFile::Value> ReadEntry(const Json& entry) {
    // Checked before indexing, because the JSON library's const operator[] must not be given a
    // missing key.
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value") ||
        !entry["type"].is_string())
        return std::nullopt;
    const auto& type = entry["type"].get_ref<const std::string&>();
    const Json& v = entry["value"];
    if (type == "int") {
        // The parser keeps non-negative integers as unsigned and negative ones as signed, hence
        // two branches. 2147483647 fits, 2147483648 is refused, and -5 takes the second branch.
        if (v.is_number_unsigned() && v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max())
            return SaveFile::Value{static_cast<std::int32_t>(v.get<std::uint64_t>())};
        if (v.is_number_integer() && !v.is_number_unsigned()) {
            auto n = v.get<std::int64_t>();
            if (n >= std::numeric_limits<std::int32_t>::min() &&
                n <= std::numeric_limits<std::int32_t>::max())
                return SaveFile::Value{static_cast<std::int32_t>(n)};
        }
        return std::nullopt;
    }
    if (type == "long") {
        if (v.is_number_unsigned()) {
            auto n = v.get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return SaveFile::Value{static_cast<std::int64_t>(n)};
            return std::nullopt;
        }
        // From parsed text only negative numbers get here, and they already fit int64.
        if (v.is_number_integer())
            return SaveFile::Value{v.get<std::int64_t>()};
        return std::nullopt;
    }
    if (type == "float" || type == "double") {
        // Whole numbers are accepted too, so a 3 tagged float reads as 3.0.
        if (!v.is_number())
            return std::nullopt;
        double d = v.get<double>();
        if (!std::isfinite(d))
            return std::nullopt;
        if (type == "double")
            return SaveFile::Value{d};
        // 1e39 is a finite double but beyond the float range, about 3.4e38, so it is refused
        // rather than cast.
        if (std::fabs(d) > std::numeric_limits<float>::max())
            return std::nullopt;
        return SaveFile::Value{static_cast<float>(d)};
    }
    if (type == "bool")
        return v.is_boolean() ? std::optional<SaveFile::Value>{v.get<bool>()} : std::nullopt;
    if (type == "string")
        return v.is_string() ? std::optional<SaveFile::Value>{v.get<std::string>()} : std::nullopt;
    return std::nullopt;
}

} // namespace

// These words are written to the file and matched in ReadEntry; changing one makes existing
// entries of that type unreadable.
const char* SaveFile::TypeName(EntryType type) {
    switch (type) {
    case EntryType::Int:
        return "int";
    case EntryType::Long:
        return "long";
    case EntryType::Float:
        return "float";
    case EntryType::Double:
        return "double";
    case EntryType::Bool:
        return "bool";
    case EntryType::String:
        return "string";
    }
    return "?";
}

SaveFile SaveFile::Open(const std::filesystem::path& path) {
    SaveFile file(path);
    file.Load();
    return file;
}

SaveFile SaveFile::OpenDefault() {
    auto folder = PersistentFolder();
    if (!folder) {
        // Without a folder the result is an empty file with no path: entries work in memory, Save
        // fails, and the load status tells why.
        SaveFile file;
        file._loadStatus = StoreStatus::Failure(folder.Error());
        return file;
    }
    return Open(folder.Value() / DefaultFileName);
}

StoreStatus SaveFile::Load() {
    // Everything is reset first, so loading again drops unsaved changes and old flags.
    _entries.clear();
    _dirty = false;
    _damaged = false;
    _existed = false;
    if (_path.empty()) {
        _loadStatus = StoreStatus::Failure("save file has no path");
        return _loadStatus;
    }
    std::error_code ec;
    // A missing file is a normal first start: success with no entries.
    if (!std::filesystem::exists(_path, ec)) {
        _loadStatus = StoreStatus::Success();
        return _loadStatus;
    }
    _existed = true;
    auto bytes = AtomicFile::Read(_path);
    // The file exists but could not be read, so it counts as damaged and Save will copy it aside
    // first.
    if (!bytes) {
        _damaged = true;
        _loadStatus = StoreStatus::Failure(bytes.Error());
        return _loadStatus;
    }
    auto parsed = Parse(bytes.Value());
    _loadStatus =
        parsed.Ok() ? parsed : StoreStatus::Failure(_path.filename().string() + ": " + parsed.Error());
    return _loadStatus;
}

StoreStatus SaveFile::Parse(std::string_view text) {
    _entries.clear();
    _damaged = false;
    // The last argument turns exceptions off; bad JSON comes back as a discarded value instead.
    Json root = Json::parse(text.begin(), text.end(), nullptr, false);
    auto damaged = [this](std::string why) {
        _damaged = true;
        return StoreStatus::Failure(std::move(why));
    };
    if (root.is_discarded())
        return damaged("not a save file (unreadable JSON)");
    if (!root.is_object() || !root.contains("format") || root["format"] != FormatName)
        return damaged("not a save file (format tag missing)");
    if (!root.contains("version") || !root["version"].is_number_integer())
        return damaged("save file version missing");
    auto version = root["version"].get<std::int64_t>();
    // Versions from 1 to FormatVersion are read. A newer file is refused and marked damaged, so a
    // later Save keeps it aside.
    if (version < 1 || version > FormatVersion)
        return damaged("save file version " + std::to_string(version) + " is not supported");
    if (!root.contains("entries") || !root["entries"].is_object())
        return damaged("save file entries missing");
    // One bad entry does not cost the others. When a and b are unsound, the rest still load and
    // the status reads "damaged entries skipped: a, b".
    std::string badKeys;
    for (const auto& [key, entry] : root["entries"].items()) {
        auto value = ReadEntry(entry);
        if (!value) {
            badKeys += (badKeys.empty() ? "" : ", ") + key;
            continue;
        }
        _entries.emplace(key, std::move(*value));
    }
    if (!badKeys.empty())
        return damaged("damaged entries skipped: " + badKeys);
    return StoreStatus::Success();
}

std::string SaveFile::Serialize() const {
    Json entries = Json::object();
    for (const auto& [key, value] : _entries) {
        Json entry;
        entry["type"] = TypeName(TypeOfVariant(value));
        std::visit([&entry](const auto& v) { entry["value"] = v; }, value);
        entries[key] = std::move(entry);
    }
    Json root;
    root["format"] = FormatName;
    root["version"] = FormatVersion;
    root["entries"] = std::move(entries);
    // Keys and texts were checked on the way in; replace is only a last guard against throwing.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

StoreStatus SaveFile::Save() {
    if (_path.empty())
        return StoreStatus::Failure("save file has no path");
    if (_damaged) {
        // Keep what could not be read, so nothing is lost to the rewrite.
        std::error_code ec;
        auto aside = _path;
        // save.json is copied to save.json.damaged, replacing an earlier copy.
        aside += ".damaged";
        std::filesystem::copy_file(_path, aside, std::filesystem::copy_options::overwrite_existing, ec);
        // A failed copy stops the save, unless the file has gone meanwhile and there is nothing
        // left to keep.
        if (ec && std::filesystem::exists(_path))
            return StoreStatus::Failure("cannot keep a copy of the damaged " + _path.filename().string() +
                                        ": " + ec.message());
    }
    auto status = AtomicFile::Write(_path, Serialize());
    // The flags change only after a successful write, so a failed Save leaves the file dirty and
    // the next one makes the copy again.
    if (status) {
        _damaged = false;
        _dirty = false;
        _existed = true;
    }
    return status;
}

bool SaveFile::Delete(const std::string& key) {
    if (_entries.erase(key) == 0)
        return false;
    _dirty = true;
    return true;
}

void SaveFile::Clear() {
    // Clearing an already empty set changes nothing, so the flag is left alone.
    if (!_entries.empty())
        _dirty = true;
    _entries.clear();
}

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : _entries)
        keys.push_back(entry.first);
    return keys;
}

StoreResult<SaveFile::EntryType> SaveFile::TypeOf(const std::string& key) const {
    auto it = _entries.find(key);
    if (it == _entries.end())
        return StoreResult<EntryType>::Failure("no entry '" + key + "'");
    return StoreResult<EntryType>::Success(TypeOfVariant(it->second));
}

// Looks without storing. The type must match exactly: an entry saved as int is not answered as
// long or float, and the failure names both types.
template <typename T> StoreResult<T> SaveFile::TryGet(const std::string& key) const {
    auto it = _entries.find(key);
    if (it == _entries.end())
        return StoreResult<T>::Failure("no entry '" + key + "'");
    if (const T* v = std::get_if<T>(&it->second))
        return StoreResult<T>::Success(*v);
    return StoreResult<T>::Failure("entry '" + key + "' is of type " + TypeName(TypeOfVariant(it->second)) +
                                   ", not " + TypeName(TypeOfValue<T>()));
}

// A missing key is stored with the default, which marks the file dirty, so the next Save writes
// it. An entry of another type is kept as it is and only logged, so a wrongly typed read does not
// destroy data.
template <typename T> T SaveFile::GetOrStore(const std::string& key, T defaultValue) {
    auto it = _entries.find(key);
    if (it == _entries.end()) {
        Put(key, defaultValue);
        return defaultValue;
    }
    if (const T* v = std::get_if<T>(&it->second))
        return *v;
    Log::Warning("save file entry '" + key + "' is of type " + TypeName(TypeOfVariant(it->second)) +
                 ", asked as " + TypeName(TypeOfValue<T>()) + "; answering the default");
    return defaultValue;
}

void SaveFile::Put(const std::string& key, Value value) {
    _entries[key] = std::move(value);
    _dirty = true;
}

StoreResult<std::int32_t> SaveFile::TryGetInt(const std::string& key) const {
    return TryGet<std::int32_t>(key);
}
StoreResult<std::int64_t> SaveFile::TryGetLong(const std::string& key) const {
    return TryGet<std::int64_t>(key);
}
StoreResult<float> SaveFile::TryGetFloat(const std::string& key) const {
    return TryGet<float>(key);
}
StoreResult<double> SaveFile::TryGetDouble(const std::string& key) const {
    return TryGet<double>(key);
}
StoreResult<bool> SaveFile::TryGetBool(const std::string& key) const {
    return TryGet<bool>(key);
}
StoreResult<std::string> SaveFile::TryGetString(const std::string& key) const {
    return TryGet<std::string>(key);
}

std::int32_t SaveFile::GetInt(const std::string& key, std::int32_t d) {
    return GetOrStore(key, d);
}
std::int64_t SaveFile::GetLong(const std::string& key, std::int64_t d) {
    return GetOrStore(key, d);
}
float SaveFile::GetFloat(const std::string& key, float d) {
    // JSON has no NaN or infinity, so such a default is answered without being stored.
    return std::isfinite(d) ? GetOrStore(key, d) : d;
}
double SaveFile::GetDouble(const std::string& key, double d) {
    return std::isfinite(d) ? GetOrStore(key, d) : d;
}
bool SaveFile::GetBool(const std::string& key, bool d) {
    return GetOrStore(key, d);
}
std::string SaveFile::GetString(const std::string& key, const std::string& d) {
    // Key and default are both checked, since storing the default writes both as UTF-8.
    return IsValidText(d) && IsValidText(key) ? GetOrStore(key, d) : d;
}

void SaveFile::SetInt(const std::string& key, std::int32_t value) {
    Put(key, value);
}
void SaveFile::SetLong(const std::string& key, std::int64_t value) {
    Put(key, value);
}
bool SaveFile::SetFloat(const std::string& key, float value) {
    // A non-finite number would be written as null, and ReadEntry would reject that entry on the
    // next load.
    if (!std::isfinite(value))
        return false;
    Put(key, value);
    return true;
}
bool SaveFile::SetDouble(const std::string& key, double value) {
    if (!std::isfinite(value))
        return false;
    Put(key, value);
    return true;
}
void SaveFile::SetBool(const std::string& key, bool value) {
    Put(key, value);
}
bool SaveFile::SetString(const std::string& key, const std::string& value) {
    if (!IsValidText(value) || !IsValidText(key))
        return false;
    Put(key, value);
    return true;
}

} // namespace Engine
