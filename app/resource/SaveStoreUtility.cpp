/*
 * Reads tagged strings from the key file and get-or-store values from the default save file. Key
 * reads report problems as failed results, while the save file reads log them and still return a
 * value. Both open their file afresh on each call, so no state is kept between calls.
 */
#include "app/resource/SaveStoreUtility.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveFile.h"

std::filesystem::path SaveStoreUtility::DataPath() {
    auto folder = Engine::PersistentFolder();
    return folder ? folder.Value() / KeyFileName : std::filesystem::path{};
}

Engine::StoreResult<std::string> SaveStoreUtility::ReadKeyFileTag(const std::filesystem::path& file,
                                                                  const std::string& tag) {
    using Result = Engine::StoreResult<std::string>;
    // DataPath gives an empty path when there is no persistent folder, so that case gets its own
    // error here.
    if (file.empty())
        return Result::Failure("key file: no persistent data folder");
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return Result::Failure("key file missing: " + file.string());
    auto keys = Engine::SaveFile::Open(file);
    // A partly damaged key file still answers for the tags that are sound.
    auto value = keys.TryGetString(tag);
    // The value is tried before the load status, because a file with a load error may still hold
    // this tag. The status then only chooses the error text: damaged file or failed tag.
    if (value)
        return value;
    if (!keys.LoadStatus().Ok())
        return Result::Failure("key file unreadable: " + keys.LoadStatus().Error());
    return Result::Failure("key file " + file.filename().string() + ": " + value.Error());
}

Engine::StoreResult<std::string> SaveStoreUtility::GetDBKey() {
    return ReadKeyFileTag(DataPath(), DBKeyTag);
}
Engine::StoreResult<std::string> SaveStoreUtility::GetServerTimeKey() {
    return ReadKeyFileTag(DataPath(), ServerTimeKeyTag);
}
Engine::StoreResult<std::string> SaveStoreUtility::GetServerTimeIV() {
    return ReadKeyFileTag(DataPath(), ServerTimeIVTag);
}

namespace {

// Get-or-store on the default save file, written at once when the default was stored.
template <typename T, typename Getter>
T GetOrStoreDefault(const std::string& key, T defaultValue, Getter get) {
    auto file = Engine::SaveFile::OpenDefault();
    // An empty path means there is no file to write to, so the default is returned without a save.
    // A file that has a path but failed to load goes on with a warning.
    if (!file.LoadStatus().Ok() && file.Path().empty())
        return defaultValue;
    if (!file.LoadStatus().Ok())
        Engine::Log::Warning("save file: " + file.LoadStatus().Error());
    T value = get(file, key, defaultValue);
    // Reading a present key leaves the file unchanged and skips the write. A failed save is only
    // logged, and the caller still gets the value.
    if (file.Dirty()) {
        auto saved = file.Save();
        if (!saved)
            Engine::Log::Warning("save file: " + saved.Error());
    }
    return value;
}

} // namespace

bool SaveStoreUtility::Get(const std::string& key, bool defaultValue) {
    return GetOrStoreDefault(
        key, defaultValue, [](Engine::SaveFile& f, const std::string& k, bool d) { return f.GetBool(k, d); });
}

std::string SaveStoreUtility::GetStr(const std::string& key, const std::string& defaultValue) {
    return GetOrStoreDefault(
        key, defaultValue,
        [](Engine::SaveFile& f, const std::string& k, const std::string& d) { return f.GetString(k, d); });
}
