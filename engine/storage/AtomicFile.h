#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/storage/StoreResult.h"

namespace Engine {

// Whole-file reads and crash-safe writes for the small files the game keeps on the device.
struct AtomicFile {
    // The file's bytes; an error when it is missing or cannot be read.
    static StoreResult<std::string> Read(const std::filesystem::path& path);
    // Writes a temporary file beside `path`, flushes it to disk and renames it over `path`, so a crash
    // leaves either the old or the new file, never half of one. Creates missing parent folders.
    static StoreStatus Write(const std::filesystem::path& path, std::string_view bytes);
};

} // namespace Engine
