/*
 * Reads whole files and replaces them through a temporary file, using POSIX calls for the write.
 * Write keeps a fixed order: create the folder, fill the temporary file, fsync, close, rename,
 * then sync the folder. Until the rename the target itself is untouched, and a step that fails
 * once the temporary file is open removes it and reports the errno text.
 */
#include "engine/storage/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {

// Reads errno, so it must run before close or unlink, which may change it.
std::string ErrnoText(const char* what, const std::filesystem::path& path) {
    return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Flushes a folder entry so the rename itself survives a power cut.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

StoreResult<std::string> AtomicFile::Read(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return StoreResult<std::string>::Failure("file not found: " + path.string());
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return StoreResult<std::string>::Failure("cannot open " + path.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return StoreResult<std::string>::Failure("cannot read " + path.string());
    return StoreResult<std::string>::Success(std::move(bytes));
}

StoreStatus AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty())
        return StoreStatus::Failure("no file path");
    std::error_code ec;
    auto folder = path.parent_path();
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, ec);
        if (ec)
            return StoreStatus::Failure("cannot create folder " + folder.string() + ": " + ec.message());
    }
    auto temp = path;
    // Kept beside the target so the rename stays on one file system: prefs.json is written as
    // prefs.json.tmp.
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return StoreStatus::Failure(ErrnoText("cannot create", temp));
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked: if it takes 60 of 100, the next round sends the
        // remaining 40.
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            auto error = ErrnoText("cannot write", temp);
            ::close(fd);
            ::unlink(temp.c_str());
            return StoreStatus::Failure(error);
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    // The bytes must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    if (::fsync(fd) != 0) {
        auto error = ErrnoText("cannot flush", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return StoreStatus::Failure(error);
    }
    if (::close(fd) != 0) {
        auto error = ErrnoText("cannot close", temp);
        ::unlink(temp.c_str());
        return StoreStatus::Failure(error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        auto error = ErrnoText("cannot replace", path);
        ::unlink(temp.c_str());
        return StoreStatus::Failure(error);
    }
    SyncFolder(folder);
    return StoreStatus::Success();
}

} // namespace Engine
