// What the simulator itself does on a key event, applied to its variables
// before any key-event handler runs (handlers read the new values).
#pragma once

#include <cstdint>

#include "host/world/vars/sim_vars.h"

namespace simhost {

struct KeyEffectOptions {
    // A COM standby frequency whose last digit is 2 or 7 is a 25 kHz
    // channel: 0x11802 gives 118.025 MHz.
    bool com25kHzCompletion = true;
};

void ApplyKeyEventEffect(std::uint32_t id, std::uint32_t value, SimVars& vars, const KeyEffectOptions& options);

}  // namespace simhost
