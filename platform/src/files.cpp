// Whole-file reads and writes on Windows paths.
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace files {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteFully(int fd, const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The folder's entry of a renamed file on disk too: a crash right after the
// rename keeps the new contents.
void SyncFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool ReadAll(const std::string& windowsPath, std::vector<std::uint8_t>& out) {
    out.clear();
    const File f(std::fopen(NativePath(windowsPath.c_str()).c_str(), "rb"));
    if (!f) return false;
    std::uint8_t chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f.get())) > 0) out.insert(out.end(), chunk, chunk + n);
    return std::ferror(f.get()) == 0;
}

long ReadPrefix(const std::string& windowsPath, void* buffer, std::size_t size) {
    const File f(std::fopen(NativePath(windowsPath.c_str()).c_str(), "rb"));
    if (!f) return -1;
    if (buffer == nullptr || size == 0) return 0;
    return static_cast<long>(std::fread(buffer, 1, size, f.get()));
}

bool WriteAll(const std::string& windowsPath, const void* data, std::size_t size) {
    if (data == nullptr && size != 0) return false;
    const std::string path = NativePath(windowsPath.c_str());
    const std::string temporary = path + ".tmp";
    // A temporary file left by a write that was killed goes first; the
    // name is created anew, never followed where something else put it.
    ::unlink(temporary.c_str());
    struct stat old;
    const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // The replacement keeps the mode of the file it replaces.
    const bool written = ::fchmod(fd, mode) == 0 && WriteFully(fd, data, size) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(path);
    return true;
}

bool Exists(const std::string& windowsPath) {
    struct stat st;
    return ::stat(NativePath(windowsPath.c_str()).c_str(), &st) == 0;
}

bool CreateDirectories(const std::string& windowsPath) {
    const std::filesystem::path path(NativePath(windowsPath.c_str()));
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return std::filesystem::is_directory(path, error);
}

}  // namespace files
