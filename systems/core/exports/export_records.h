// The module-wide record of CustomInput.
#pragma once

#include <cstdint>

// What CustomInput keeps besides the cockpit latches; all of it lives for
// the load of the module.
struct CustomInputState {
    std::int32_t steeringLatch = 0;     // flipped by each trigger of bound command 1
    std::uint8_t miscFlag = 0;          // byte 16 of misc.kpdx: while set, id 1 reads 0
    std::int32_t airStarter = 0;        // 0 or 1
    std::int32_t starterSelection = 1;  // 1 engine 1, 2 engine 2, 0 none
};

extern CustomInputState g_customInput;
