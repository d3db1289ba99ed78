// Module writes of NaN or an infinity that the host receives: SimConnect
// data on the aircraft and named variables. A wild value a module writes
// must show in the run's record even where no recorded variable carries it:
// the first non-finite write of each variable by each writer is a
// "frame_error" event naming both, and every one is counted.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include "simhost/event_log.h"

namespace simhost {

class NonFiniteWrites {
public:
    NonFiniteWrites(EventLog& log, std::function<double()> now) : log_(log), now_(std::move(now)) {}

    // A write of a value that is not finite. `writer`: the module whose
    // SimConnect connection or gauge interface made it; `variable` as a
    // scenario names it ("L:X", "A:X, feet").
    void Report(const std::string& writer, const std::string& variable, double value);
    std::uint64_t Count() const { return count_; }

private:
    EventLog& log_;
    std::function<double()> now_;
    std::set<std::pair<std::string, std::string>> reported_;
    std::uint64_t count_ = 0;
};

}  // namespace simhost
