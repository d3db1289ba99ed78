/*
 * Counts each reported write, but logs an event only for the first by a writer to a variable.
 */
#include "host/non_finite_writes.h"

#include <cmath>

namespace simhost {

void NonFiniteWrites::Report(const std::string& writer, const std::string& variable, double value) {
    ++count_;
    if (!reported_.emplace(writer, variable).second) return;
    // NaN is tested first: it compares false with 0.0 and would show as "-inf".
    const char* shown = std::isnan(value) ? "nan" : value > 0.0 ? "inf" : "-inf";
    log_.Add({now_(),
              "frame_error",
              {{"what", writer + " wrote " + shown + " to " + variable},
               {"writer", writer},
               {"variable", variable}}});
}

}  // namespace simhost
