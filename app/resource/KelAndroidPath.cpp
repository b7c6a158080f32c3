/*
 * Gives the persistent folder's canonical path, the plain path if resolving fails, or empty
 * without a folder.
 */
#include "app/resource/KelAndroidPath.h"

#include "engine/storage/Preferences.h"

std::string KelAndroidPath::GetInternalFilePath() {
    auto folder = Engine::PersistentFolder();
    if (!folder)
        return {};
    std::error_code ec;
    auto canonical = std::filesystem::weakly_canonical(folder.Value(), ec);
    return ec ? folder.Value().string() : canonical.string();
}
