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
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) return false;
    // mkstemp creates the file for its owner alone: keep the mode of the
    // file it replaces, or give a new one the usual mode.
    struct stat old;
    ::fchmod(fd, ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    const bool written = WriteFully(fd, data, size);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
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
