/*
 * Sorts the entries by time once, then walks them with a cursor that only moves forward, so frames
 * are to be asked for in ascending order.
 */
#include "host/scenario/timeline.h"

#include <algorithm>

#include "host/scenario/frame_time.h"

namespace simhost::scenario {

Timeline::Timeline(const std::vector<TimelineEntry>& entries) {
    // Only addresses are kept: the caller's vector must outlive this object and stay unchanged.
    for (const auto& e : entries) order_.push_back(&e);
    std::stable_sort(order_.begin(), order_.end(),
                     [](const TimelineEntry* a, const TimelineEntry* b) { return a->t < b->t; });
}

std::vector<const Action*> Timeline::Due(std::uint64_t frame, double rate) {
    std::vector<const Action*> due;
    const double now = FrameTime(frame, rate);
    for (; next_ < order_.size() && AtOrAfter(now, order_[next_]->t, rate); ++next_)
        for (const auto& a : order_[next_]->actions) due.push_back(&a);
    return due;
}

}  // namespace simhost::scenario
