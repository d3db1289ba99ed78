// Which of the clients' SimConnect writes the run's record shows. The
// aircraft's state is written every frame, so a record of every write would
// grow by megabytes a minute: the record shows the first write of each
// variable, then a write whose value differs from the one last shown once
// `every` seconds have passed since then (every such write when `every` is
// 0), or, asked for, every write. A variable is its name with its index and
// the unit it is written in.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/simconnect/server.h"

namespace simhost {

class SetDataRule {
public:
    SetDataRule(double every, bool allWrites) : every_(every), allWrites_(allWrites) {}
    // Whether the write goes into the record; the variable's last recorded
    // value and time follow it when it does.
    bool Records(const SimConnectJournal::SetData& write);

private:
    struct Shown {
        std::string unit;
        double value;
        double t;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    double every_;
    bool allWrites_;
    std::unordered_map<std::string, std::vector<Shown>, Hash, std::equal_to<>> shown_;
};

}  // namespace simhost
