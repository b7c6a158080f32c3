#pragma once

#include <filesystem>
#include <string>

#include "engine/storage/StoreResult.h"

// Reads of the key file "Data.bytes" in the persistent data folder (copied there from the app package at
// every start) and flags of the default save file. The key file's entries are secrets: they are returned to
// the caller only, never logged, and error texts never hold them.
class SaveStoreUtility {
public:
    static constexpr const char* KeyFileName = "Data.bytes";
    static constexpr const char* DBKeyTag = "DBKey";
    static constexpr const char* ServerTimeKeyTag = "ServerTimeKey";
    static constexpr const char* ServerTimeIVTag = "ServerTimeIV";

    // Persistent data folder / "Data.bytes"; empty when there is no persistent folder.
    static std::filesystem::path DataPath();

    // The text under "DBKey"; an error when the file is missing or unreadable, or the tag is missing or not
    // text.
    static Engine::StoreResult<std::string> GetDBKey();
    static Engine::StoreResult<std::string> GetServerTimeKey();
    static Engine::StoreResult<std::string> GetServerTimeIV();
    // The text under `tag` of the key file at `file`.
    static Engine::StoreResult<std::string> ReadKeyFileTag(const std::filesystem::path& file,
                                                           const std::string& tag);

    // The flag under key in the default save file; when there is none, stores the default (written at once)
    // and returns it. A damaged save file or a failed write answers the default.
    static bool Get(const std::string& key, bool defaultValue);
    static std::string GetStr(const std::string& key, const std::string& defaultValue);
};
