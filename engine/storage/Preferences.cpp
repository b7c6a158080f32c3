/*
 * Answers typed reads from a SaveFile held in memory and writes the whole file after a change.
 * Setters change the entry first and then call WriteThrough, so after a failed write the new value
 * is still readable and Save can try again. The getters go through the TryGet calls, which, unlike
 * SaveFile's own Get calls, do not store the default.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Runtime.h"

namespace Engine {

StoreResult<std::filesystem::path> PersistentFolder() {
    if (!Runtime::HasCurrent())
        return StoreResult<std::filesystem::path>::Failure("no running app: no persistent data folder");
    const auto& folder = Runtime::Current().App().PersistentDataPath;
    if (folder.empty())
        return StoreResult<std::filesystem::path>::Failure("the persistent data folder is not set");
    return StoreResult<std::filesystem::path>::Success(folder);
}

Preferences::Preferences(std::filesystem::path path) : _file(std::move(path)) {
    _file.Load();
}

Preferences Preferences::OpenDefault() {
    auto folder = PersistentFolder();
    // Without a folder the preferences work in memory only, and changes report a failure from
    // WriteThrough.
    if (!folder)
        return Preferences();
    return Preferences(folder.Value() / DefaultFileName);
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    return _file.TryGetInt(key).ValueOr(defaultValue);
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    return _file.TryGetFloat(key).ValueOr(defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    return _file.TryGetString(key).ValueOr(defaultValue);
}

StoreStatus Preferences::SetInt(const std::string& key, int value) {
    _file.SetInt(key, value);
    return WriteThrough();
}

StoreStatus Preferences::SetFloat(const std::string& key, float value) {
    // A refused value leaves the old entry and the file as they were.
    if (!_file.SetFloat(key, value))
        return StoreStatus::Failure("preference '" + key + "': not a finite number");
    return WriteThrough();
}

StoreStatus Preferences::SetString(const std::string& key, const std::string& value) {
    if (!_file.SetString(key, value))
        return StoreStatus::Failure("preference '" + key + "': text is not UTF-8");
    return WriteThrough();
}

StoreStatus Preferences::DeleteKey(const std::string& key) {
    // A key that is not there changes nothing, so no write is made.
    if (!_file.Delete(key))
        return StoreStatus::Success();
    return WriteThrough();
}

StoreStatus Preferences::DeleteAll() {
    _file.Clear();
    return WriteThrough();
}

StoreStatus Preferences::Save() {
    // Dirty stays set until a write succeeds, so this does nothing after a successful change.
    return _file.Dirty() ? WriteThrough() : StoreStatus::Success();
}

StoreStatus Preferences::WriteThrough() {
    if (_file.Path().empty())
        return StoreStatus::Failure("preferences have no file: " + PersistentFolder().Error());
    return _file.Save();
}

} // namespace Engine
