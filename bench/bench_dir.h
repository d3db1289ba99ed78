// A fresh output folder for one benchmark's host, removed afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

class BenchDir {
public:
    BenchDir() {
        // mkdtemp overwrites the six X's in place, hence a mutable string; on failure path_ stays
        // empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "zr_benchXXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~BenchDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    // A copy would remove the same folder twice.
    BenchDir(const BenchDir&) = delete;
    BenchDir& operator=(const BenchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
