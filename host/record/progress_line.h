// The progress line on standard error: simulated time, the share of the
// run's frames done and frames per wall second, rewritten in place about
// once per wall second.
#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace simhost::record {

class ProgressLine {
public:
    using WallClock = std::function<double()>;  // seconds
    static double SteadySeconds();

    // A disabled line shows nothing but still passes messages through.
    ProgressLine(std::ostream& out, bool enabled, std::uint64_t totalFrames, WallClock clock = SteadySeconds);

    void Update(double simulatedSeconds, std::uint64_t frames);
    // A line of its own; the progress line is cleared first and comes back
    // with the next update.
    void Message(const std::string& text);
    // Ends the progress line, if one shows.
    void Finish();

private:
    void Clear();

    std::ostream& out_;
    bool enabled_;
    std::uint64_t totalFrames_;
    WallClock clock_;
    double lastWall_;
    std::uint64_t lastFrames_ = 0;
    std::size_t shown_ = 0;  // characters of the line on screen
};

}  // namespace simhost::record
