/*
 * Gives the fuzz targets one temporary folder per process and a way to stop the run with the
 * offending input. The folder is made on the first ScratchFolder call and removed at normal exit;
 * Fail aborts, which skips static destructors, so a failed run leaves its folder behind.
 */
#include "tests/data/fuzz/TextFuzzTarget.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace TextFuzzTarget {

namespace {
struct Scratch {
    std::filesystem::path Path;
    Scratch() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kel-fuzz-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern holds the real name only after
        // this call.
        if (!mkdtemp(pattern.data())) {
            std::perror("fuzz scratch folder");
            std::exit(1);
        }
        Path = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
};
} // namespace

const std::filesystem::path& ScratchFolder() {
    static Scratch scratch;
    return scratch.Path;
}

void Fail(const std::string& what, const std::string& input) {
    std::fprintf(stderr, "%s: %s\n--- input (%zu bytes) ---\n%s\n", Name, what.c_str(), input.size(),
                 input.c_str());
    std::abort();
}

} // namespace TextFuzzTarget
