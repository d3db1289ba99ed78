// The reference count of a host-owned PDK object. The host keeps every
// object for its own life (count 1 is the host's); modules add and drop
// references, and a test compares the count with its value before module
// start. A release below the host's own reference is counted, not obeyed.
#pragma once

#include <cstdint>

namespace simhost::pdkhost {

class RefCount {
public:
    std::uint32_t Add() { return ++count_; }
    std::uint32_t Drop() {
        if (count_ <= 1) {
            ++overReleases_;
            return count_;
        }
        return --count_;
    }
    std::uint32_t Count() const { return count_; }
    std::uint32_t OverReleases() const { return overReleases_; }

private:
    std::uint32_t count_ = 1;
    std::uint32_t overReleases_ = 0;
};

}  // namespace simhost::pdkhost
