// The C runtime as the modules assume it: rand in 0..32767 (a 15-bit
// generator, the same on every platform) and the calendar clock.
#pragma once

#include <cstdint>

namespace crt {

// (Not RAND_MAX: that is the C library's macro, 2147483647 here.)
constexpr int kRandMax = 32767;
int rand();                   // state = state * 214013 + 2531011; bits 16..30
void srand(std::uint32_t seed);
std::int64_t time();          // seconds since 1970-01-01 UTC

// For tests and the host: the calendar source (null restores the default).
void SetTimeSource(std::int64_t (*source)());

}  // namespace crt
