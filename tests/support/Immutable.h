#pragma once

#include <filesystem>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace TestSupport {

// Sets or clears the immutable flag of a file or folder: nothing can write it (or make or remove entries in
// it), not even the superuser, for whom a read-only mode is no obstacle. False where the file system has no
// such flag or the caller may not set it.
inline bool SetImmutable(const std::filesystem::path& path, bool on) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

} // namespace TestSupport
