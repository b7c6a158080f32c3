#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <sys/vfs.h>

// A folder of its own under TMPDIR (the system's temp folder when unset), removed with this object. The
// benchmark script points TMPDIR at a memory file system, so the timings are of code, not of the disk.
struct BenchFolder {
    std::filesystem::path Path;

    explicit BenchFolder(const std::string& prefix) {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            std::perror("bench folder");
            std::exit(1);
        }
        Path = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(Path, ec);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    // Says where the database lives, so a ratio measured on a disk is not mistaken for one in memory.
    void Describe() const {
        constexpr long TmpfsMagic = 0x01021994;
        struct statfs fs {};
        bool memory = statfs(Path.c_str(), &fs) == 0 && static_cast<long>(fs.f_type) == TmpfsMagic;
        std::printf("database folder %s (%s)\n", Path.c_str(),
                    memory ? "memory file system" : "on disk: set TMPDIR to a tmpfs for timings of code");
    }
};
