/*
 * Keeps one status line on a stream by returning to its start with '\r' and writing over it.
 * shown_ holds the width on screen, from which the methods tell whether a line shows and how much
 * to blank. lastWall_ and lastFrames_ mark the last redraw, so the rate covers only the time since
 * then.
 */
#include "host/record/progress_line.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace simhost::record {

double ProgressLine::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// clock_ is declared before lastWall_ and so is ready when lastWall_ reads it.
ProgressLine::ProgressLine(std::ostream& out, bool enabled, std::uint64_t totalFrames, WallClock clock)
    : out_(out),
      enabled_(enabled),
      totalFrames_(totalFrames),
      clock_(std::move(clock)),
      lastWall_(clock_()) {}

void ProgressLine::Update(double simulatedSeconds, std::uint64_t frames) {
    if (!enabled_) return;
    const double now = clock_();
    if (now - lastWall_ < 1.0) return;
    // At least a second has passed, so the divisor is not zero: 300 more frames in 1.5 s give 200
    // frames/s.
    const double rate = static_cast<double>(frames - lastFrames_) / (now - lastWall_);
    const double done =
        totalFrames_ > 0 ? 100.0 * static_cast<double>(frames) / static_cast<double>(totalFrames_) : 100.0;
    char text[96];
    const int n = std::snprintf(text, sizeof text, "t = %.1f s (%.0f%%), %.0f frames/s", simulatedSeconds,
                                std::floor(done), rate);
    std::string line(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    // Spaces cover the tail of a longer text shown before.
    if (line.size() < shown_) line.append(shown_ - line.size(), ' ');
    out_ << '\r' << line << std::flush;
    shown_ = line.size();
    lastWall_ = now;
    lastFrames_ = frames;
}

void ProgressLine::Clear() {
    if (shown_ == 0) return;
    out_ << '\r' << std::string(shown_, ' ') << '\r';
    shown_ = 0;
}

void ProgressLine::Message(const std::string& text) {
    Clear();
    out_ << text << '\n' << std::flush;
}

void ProgressLine::Finish() {
    if (shown_ == 0) return;
    out_ << '\n' << std::flush;
    shown_ = 0;
}

}  // namespace simhost::record
