/*
 * Finds the source and build folders from the environment, else from paths compiled in, and makes
 * the tests' own folders below the build folder.
 */
#include "tests/support/TestFolders.h"

#include <atomic>
#include <cstdlib>

#include <unistd.h>

namespace TestSupport {

std::filesystem::path SourceDir() {
    // A variable set to nothing counts as unset, so no empty path comes back.
    if (const char* dir = std::getenv("KEL_SOURCE_DIR"); dir && *dir)
        return dir;
    return KEL_DEFAULT_SOURCE_DIR;
}

std::filesystem::path BuildDir() {
    if (const char* dir = std::getenv("KEL_BINARY_DIR"); dir && *dir)
        return dir;
    return KEL_DEFAULT_BINARY_DIR;
}

std::filesystem::path MakeTempDir(const std::string& prefix) {
    static std::atomic<int> counter{0};
    const auto base = BuildDir() / "test-tmp";
    std::filesystem::create_directories(base);
    for (;;) {
        auto p = base / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // False means the name was already taken, perhaps by an earlier process with this id, so
        // the next counter value is tried.
        if (std::filesystem::create_directory(p))
            return p;
    }
}

std::filesystem::path OutputDir(const std::string& name) {
    auto dir = BuildDir() / name;
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace TestSupport
