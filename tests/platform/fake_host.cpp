#include "fake_host.h"

#include <fstream>
#include <sstream>

namespace zr_test {

FakeHost::FakeHost() {
    // The client ignores a table whose size differs from its own, so these are filled in before a
    // test adds its entries.
    table.version = platform::kHostServicesVersion;
    table.size = sizeof(platform::HostServices);
    // Entries cannot capture, so this pointer is their only way back to the fixture, through Of.
    table.ctx = this;
    table.folder = [](void* ctx, platform::HostFolder folder) -> const char* {
        const FakeHost& host = Of(ctx);
        const std::string& path = folder == platform::HostFolder::SimulatorRoot  ? host.simulatorRoot
                                  : folder == platform::HostFolder::LocalAppData ? host.localAppData
                                                                                 : host.roamingAppData;
        // An empty string stands for a folder the host does not know. The pointer is good until
        // the test changes that string.
        return path.empty() ? nullptr : path.c_str();
    };
    ImportTable.services = &table;
}

FakeHost::~FakeHost() { ImportTable.services = nullptr; }

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zr_platform_XXXXXX").string();
    // mkdtemp replaces the X's inside the buffer, which is why the pattern is a writable string.
    path_ = mkdtemp(pattern.data());
}

TempDir::~TempDir() {
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

void TempDir::Write(const std::string& relative, const std::string& bytes) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the bytes are in the file on
    // return.
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempDir::Read(const std::string& relative) const {
    std::ifstream in(path_ / relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace zr_test
