// What the fuzz targets share: a check that stops the run, and a file of
// the fuzzed contents for the readers that take a path.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace fuzz_support {

inline void Check(bool condition) {
    if (!condition) __builtin_trap();
}

// A file of this process holding the bytes, removed again at the end of scope.
class ContentsFile {
public:
    ContentsFile(const char* name, const std::uint8_t* data, std::size_t size)
        : path_("/tmp/zr_" + std::string(name) + "_" + std::to_string(getpid())) {
        std::FILE* f = std::fopen(path_.c_str(), "wb");
        if (f == nullptr) return;
        written_ = std::fwrite(data, 1, size, f) == size;
        written_ = std::fclose(f) == 0 && written_;
    }
    ~ContentsFile() { std::remove(path_.c_str()); }
    ContentsFile(const ContentsFile&) = delete;
    ContentsFile& operator=(const ContentsFile&) = delete;
    bool Written() const { return written_; }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
    bool written_ = false;
};

}  // namespace fuzz_support
