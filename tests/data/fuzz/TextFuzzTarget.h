#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What each text-file fuzz target gives the driver beside its entry point.
namespace TextFuzzTarget {
extern const char* const Name;
// Sound files of the target's kind (and a few near misses) to mutate.
std::vector<std::string> Seeds();

// A scratch folder of the run under TMPDIR, removed at exit; targets that read from disk write there.
const std::filesystem::path& ScratchFolder();
// Stops the run with the input that broke a rule.
[[noreturn]] void Fail(const std::string& what, const std::string& input);
} // namespace TextFuzzTarget
