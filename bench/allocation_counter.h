// Heap allocations of the whole process, counted by the benchmark's own
// global operator new (the modules it loads resolve theirs to it too).
#pragma once

#include <cstdint>

std::uint64_t AllocationCount();
