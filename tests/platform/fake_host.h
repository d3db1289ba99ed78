// A host-services table filled by each test with what it checks, installed
// in this executable's ImportTable for the life of the fixture.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/host_services.h"

namespace zr_test {

struct FakeHost {
    platform::HostServices table{};

    // What the table's entries record or answer.
    std::vector<std::string> calls;
    std::string simulatorRoot;
    std::string localAppData;
    std::string roamingAppData;

    FakeHost();
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    static FakeHost& Of(void* ctx) { return *static_cast<FakeHost*>(ctx); }
};

// A fresh folder removed at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    void Write(const std::string& relative, const std::string& bytes) const;
    std::string Read(const std::string& relative) const;

private:
    std::filesystem::path path_;
};

}  // namespace zr_test
