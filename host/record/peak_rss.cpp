/*
 * Asks getrusage for the process's own peak memory; a failed call yields 0.0.
 */
#include "host/record/peak_rss.h"

#include <sys/resource.h>

namespace simhost::record {

double PeakRssMib() {
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0) return 0.0;
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

}  // namespace simhost::record
