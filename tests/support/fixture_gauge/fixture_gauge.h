// A minimal gauge module for the host's tests: two gauges whose callbacks,
// together with module start and stop and a key-event handler, append to a
// trace the test reads through FixtureGaugeTrace().
#pragma once

#include <cstdint>

struct FixtureTrace {
    static constexpr int kInit = 1000;
    static constexpr int kDeinit = 1001;
    static constexpr int kCapacity = 4096;
    // Gauge "FixtureA" logs its service codes as they are, "FixtureB" as 100 + code.
    int entries[kCapacity];
    int count;
    bool servicesAtInit;         // ImportTable held the host's table at module start
    std::uint32_t servicesVersion;
    // The key events the handler saw, with FUEL TANK SELECTOR:1 as it read it then.
    std::uint32_t keyIds[64];
    std::uint32_t keyValues[64];
    double selectorSeen[64];
    int keyCount;
};

using FixtureGaugeTraceFn = FixtureTrace* (*)();
