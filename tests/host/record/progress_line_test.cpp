/*
 * Drives ProgressLine with a hand-set clock and a string stream, so its timing and exact bytes can
 * be compared without waiting.
 */
#include "host/record/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace simhost::record {
namespace {

TEST(ProgressLine, RewritesItselfAboutOncePerWallSecond) {
    std::ostringstream out;
    double wall = 100.0;
    ProgressLine line(out, true, 9000, [&] { return wall; });
    wall = 100.5;
    line.Update(0.5, 30);
    EXPECT_EQ(out.str(), "");  // not yet a second
    wall = 101.0;
    line.Update(12.25, 735);
    // 735 frames in the 1 s since construction, as the silent update did not restart the count.
    EXPECT_EQ(out.str(), "\rt = 12.2 s (8%), 735 frames/s");
    wall = 103.0;
    line.Update(100.0, 6735);
    // 6735 - 735 = 6000 frames in 2 s; 74.8% is cut to 74.
    EXPECT_EQ(out.str(), "\rt = 12.2 s (8%), 735 frames/s\rt = 100.0 s (74%), 3000 frames/s");
    out.str("");
    line.Message("x.toml:3: check failed");
    // The blanks cover the 32 characters of the line drawn last.
    EXPECT_EQ(out.str(), "\r" + std::string(32, ' ') + "\rx.toml:3: check failed\n");
    wall = 104.0;
    out.str("");
    line.Update(150.0, 9000);
    line.Finish();
    EXPECT_EQ(out.str(), "\rt = 150.0 s (100%), 2265 frames/s\n");
}

TEST(ProgressLine, QuietShowsOnlyMessages) {
    std::ostringstream out;
    double wall = 0.0;
    ProgressLine line(out, false, 9000, [&] { return wall; });
    wall = 5.0;
    line.Update(1.0, 60);
    line.Message("m");
    line.Finish();
    EXPECT_EQ(out.str(), "m\n");
}

}  // namespace
}  // namespace simhost::record
