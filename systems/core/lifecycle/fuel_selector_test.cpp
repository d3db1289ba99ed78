// At every module start both engines' fuel selectors are put on the
// position the aircraft's fuel system expects (1).
#include "systems/core/lifecycle/module_life_cycle.h"
#include "platform/gauge.h"
#include "platform/text.h"

namespace {
constexpr std::uint32_t kFuelSelectorSetEvent[2] = {65962, 66523};  // engine 1, engine 2
}

void RunFuelSelectorTest() {
    // Resolved here: the variable registry is not filled before the first gauge update.
    const gauge::ENUM selector = gauge::get_aircraft_var_enum("FUEL TANK SELECTOR");
    const gauge::ENUM unitEnum = gauge::get_units_enum("enum");
    for (int n = 1; n <= 2; ++n) {
        const double position = gauge::aircraft_varget(selector, unitEnum, n);
        if (text::SaturateInt32(position) != 1) gauge::trigger_key_event(kFuelSelectorSetEvent[n - 1], 1);
    }
}
