// A small library for the module tests to load and find by name.
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) int ZtTestValue() { return 42; }

// Uses the C library, so that a symbol of a dependency is reachable through dlsym.
extern "C" __attribute__((visibility("default"))) void* ZtTestAllocate() { return std::malloc(1); }
