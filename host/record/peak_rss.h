#pragma once

namespace simhost::record {

// The process's peak resident set size in MiB.
double PeakRssMib();

}  // namespace simhost::record
