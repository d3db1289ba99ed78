// The timeline: which actions apply before a frame. An entry applies just
// before the first frame whose time is at or after its t; entries due
// together apply by t, those with the same t in file order, each entry's
// actions in their fixed order.
#pragma once

#include <cstdint>
#include <vector>

#include "host/scenario/scenario.h"

namespace simhost::scenario {

class Timeline {
public:
    explicit Timeline(const std::vector<TimelineEntry>& entries);
    // The actions due before `frame`, each handed out once.
    std::vector<const Action*> Due(std::uint64_t frame, double rate);

private:
    std::vector<const TimelineEntry*> order_;
    std::size_t next_ = 0;
};

}  // namespace simhost::scenario
