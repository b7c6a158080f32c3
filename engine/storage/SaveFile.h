#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/StoreResult.h"

namespace Engine {

// A tagged key-value file of typed entries (our own format, JSON underneath):
//   {"format": "kel.save", "version": 1, "entries": {"tag": {"type": "string", "value": "..."}, ...}}
// Loading validates the whole file; a damaged file or entry is reported, never thrown, and the damaged file
// is kept beside the new one ("<name>.damaged") before the first save replaces it. Saving is atomic.
class SaveFile {
public:
    static constexpr int FormatVersion = 1;
    static constexpr const char* FormatName = "kel.save";
    // The default save file's name inside the persistent data folder.
    static constexpr const char* DefaultFileName = "save.json";

    enum class EntryType { Int, Long, Float, Double, Bool, String };
    using Value = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string>;

    SaveFile() = default;
    explicit SaveFile(std::filesystem::path path) : _path(std::move(path)) {}

    // Opens and loads `path`; a missing file opens empty and Ok.
    static SaveFile Open(const std::filesystem::path& path);
    // The default save file in the current runtime's persistent data folder (an error status and no path
    // when there is no such folder).
    static SaveFile OpenDefault();

    // Reads the file, replacing what is in memory. A missing file is an empty, valid file. A damaged file
    // loads what is sound in it (nothing when its root is unreadable) and reports what is not.
    StoreStatus Load();
    // Writes every entry atomically. Refused when the file has no path.
    StoreStatus Save();

    const std::filesystem::path& Path() const { return _path; }
    // Result of the last Load (or of opening).
    const StoreStatus& LoadStatus() const { return _loadStatus; }
    bool Exists() const { return _existed; }
    // True when entries changed since the last Load or Save.
    bool Dirty() const { return _dirty; }

    bool Has(const std::string& key) const { return _entries.count(key) != 0; }
    bool Delete(const std::string& key);
    void Clear();
    std::vector<std::string> Keys() const;
    // The stored type, or an error when the key is missing.
    StoreResult<EntryType> TypeOf(const std::string& key) const;

    // Reads without storing anything: an error when the key is missing or holds another type.
    StoreResult<std::int32_t> TryGetInt(const std::string& key) const;
    StoreResult<std::int64_t> TryGetLong(const std::string& key) const;
    StoreResult<float> TryGetFloat(const std::string& key) const;
    StoreResult<double> TryGetDouble(const std::string& key) const;
    StoreResult<bool> TryGetBool(const std::string& key) const;
    StoreResult<std::string> TryGetString(const std::string& key) const;

    // Get or store the default: the stored value; when the key is missing, stores `defaultValue` (in
    // memory; Save writes it) and returns it. A key holding another type answers the default and keeps
    // the stored entry untouched.
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue);
    std::int64_t GetLong(const std::string& key, std::int64_t defaultValue);
    float GetFloat(const std::string& key, float defaultValue);
    double GetDouble(const std::string& key, double defaultValue);
    bool GetBool(const std::string& key, bool defaultValue);
    std::string GetString(const std::string& key, const std::string& defaultValue);

    // Stores in memory (replacing an entry of any type). Non-finite floats are refused (false).
    void SetInt(const std::string& key, std::int32_t value);
    void SetLong(const std::string& key, std::int64_t value);
    bool SetFloat(const std::string& key, float value);
    bool SetDouble(const std::string& key, double value);
    void SetBool(const std::string& key, bool value);
    // Refused (false) for a key or text that is not UTF-8: it could not be written.
    bool SetString(const std::string& key, const std::string& value);

    static const char* TypeName(EntryType type);

    // Text form of the whole file (what Save writes) and its parse; used by Load and Save and by tools that
    // write key files.
    std::string Serialize() const;
    StoreStatus Parse(std::string_view text);

private:
    template <typename T> StoreResult<T> TryGet(const std::string& key) const;
    template <typename T> T GetOrStore(const std::string& key, T defaultValue);
    void Put(const std::string& key, Value value);

    std::filesystem::path _path;
    std::map<std::string, Value> _entries;
    StoreStatus _loadStatus = StoreStatus::Success();
    bool _existed = false;
    bool _damaged = false; // the file on disk failed validation; keep a copy before replacing it
    bool _dirty = false;
};

} // namespace Engine
