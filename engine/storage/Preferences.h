#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/SaveFile.h"
#include "engine/storage/StoreResult.h"

namespace Engine {

// Key-value preferences kept on the device: ints, floats and texts by key. Every change is written through
// at once (atomically), so nothing is lost when the app is killed; Save retries after a failed write.
class Preferences {
public:
    // The default preferences file's name inside the persistent data folder.
    static constexpr const char* DefaultFileName = "prefs.json";

    Preferences() = default;
    explicit Preferences(std::filesystem::path path);

    // The current runtime's preferences (persistent data folder / prefs.json), read afresh.
    static Preferences OpenDefault();

    // A missing key, or one of another type, answers the default (nothing is stored).
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    StoreStatus SetInt(const std::string& key, int value);
    StoreStatus SetFloat(const std::string& key, float value);
    StoreStatus SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const { return _file.Has(key); }
    StoreStatus DeleteKey(const std::string& key);
    StoreStatus DeleteAll();
    // Writes pending changes (only needed after a failed write).
    StoreStatus Save();

    const StoreStatus& LoadStatus() const { return _file.LoadStatus(); }
    const std::filesystem::path& Path() const { return _file.Path(); }

private:
    StoreStatus WriteThrough();
    SaveFile _file;
};

// The current runtime's persistent data folder; an error when there is no runtime or the folder is unset.
StoreResult<std::filesystem::path> PersistentFolder();

} // namespace Engine
