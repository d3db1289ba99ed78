// The module-wide record of the custom events.
#pragma once

#include <cstdint>

// The latches and engine flags that cockpit events set and CustomInput
// reads (and clears, for the latches); 0 at load.
struct CustomEventLatches {
    std::int32_t latch5 = 0;   // event 0x11053
    std::int32_t latch6 = 0;   // event 0x11054
    std::int32_t latch9 = 0;   // event 0x11082
    std::int32_t latch10 = 0;  // event 0x11072
    std::int32_t latch11 = 0;  // event 0x1106c
    std::int32_t engineFlag7 = 0;  // event 0x11002, engine 1
    std::int32_t engineFlag8 = 0;  // event 0x11003, engine 2
    double engineArmTime7 = 0.0;   // simulation time of the last arming click on the ground
    double engineArmTime8 = 0.0;
};

extern CustomEventLatches g_customEventLatches;
