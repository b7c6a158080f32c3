#pragma once

#include <filesystem>
#include <string>

namespace TestSupport {

// The source folder, for fixtures and assets.
std::filesystem::path SourceDir();
// The build folder the tests belong to ($KEL_BINARY_DIR under CTest, else the one they were built in).
// Tests write only below it, so that two builds' suites can run at the same time on one machine.
std::filesystem::path BuildDir();
// A new, empty folder of this process below the build folder's temp folder; the caller removes it.
std::filesystem::path MakeTempDir(const std::string& prefix);
// A folder below the build folder for pictures and frames kept for looking at (made when missing).
std::filesystem::path OutputDir(const std::string& name);

} // namespace TestSupport
