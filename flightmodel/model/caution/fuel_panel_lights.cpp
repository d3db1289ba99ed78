// The fuel panel's lights: each boost pump's light while its pump does not
// deliver, the crossfeed's while it is open; the rear seat's warning test
// lights all three.
#include "flightmodel/model/caution/caution_parts.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {
constexpr int kBoostPumpLight[2] = {40, 41};
constexpr int kCrossfeedLight = 42;
}  // namespace

void WriteFuelPanelLights() {
    const double test = g_simState.warnTestRear;
    for (int i = 0; i < 2; ++i)
        CallSetLightValue(kBoostPumpLight[i],
                          static_cast<float>(Clamp(1.0 - g_fuel.boostPump[i] + test, 0.0, 1.0)));
    CallSetLightValue(kCrossfeedLight, static_cast<float>(Clamp(g_fuel.crossfeed + test, 0.0, 1.0)));
}
