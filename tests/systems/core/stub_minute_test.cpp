// The shipped scenario that flies the stub flight-model module, run by
// zr5b-sim with the stub given on the command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/read_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) { return test_support::ReadFile(file); }

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(StubMinute, FliesTheStubForAMinuteWithAPause) {
    const test_support::TempDir temp;
    const fs::path& dir = temp.Path();
    const std::string command =
        std::string(ZR5B_SIM) + " run " ZR_SCENARIO_DIR "/stub_minute.toml --out " + (dir / "out").string() +
        " --quiet --flight-model " ZR_STUB_FLIGHT_MODEL " 2> " + (dir / "stderr.txt").string();
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << Read(dir / "stderr.txt");

    const std::string events = Read(dir / "out" / "events.jsonl");
    EXPECT_EQ(Count(events, "\"kind\":\"check\""), 6u);
    EXPECT_EQ(Count(events, "\"ok\":false"), 0u);
    EXPECT_EQ(Count(events, "frame_error"), 0u);
    // Rows at every whole second, the first at 0: the pause does not stop the record.
    EXPECT_EQ(Count(Read(dir / "out" / "trace.csv"), "\n"), 1u + 60u);
    if (!HasFailure()) fs::remove_all(dir);
}

}  // namespace
