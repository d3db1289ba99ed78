#include "host/simconnect/set_data_rule.h"

namespace simhost {

bool SetDataRule::Records(const SimConnectJournal::SetData& write) {
    if (allWrites_) return true;
    auto variable = shown_.find(std::string_view(write.variable));
    if (variable == shown_.end()) variable = shown_.emplace(write.variable, std::vector<Shown>{}).first;
    for (Shown& last : variable->second) {
        if (last.unit != write.unit) continue;
        // Frame times are n / rate: a billionth of a second absorbs their rounding.
        if (write.value == last.value || write.t - last.t < every_ - 1e-9) return false;
        last.value = write.value;
        last.t = write.t;
        return true;
    }
    variable->second.push_back({write.unit, write.value, write.t});
    return true;
}

}  // namespace simhost
