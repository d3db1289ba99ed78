// The ground air start: with a ground cart connected and the air starter
// on, the cart's air turns the selected engine while it does not burn, for
// up to 60 s; after 49 s of turning the selection ends. Once both engines
// burn above 45 % the selection ends, and 30 s later the air starter
// switches off. Without a cart the air starter and its selection are off.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

// CustomInput ids, written to end the selection and to switch the starter off.
constexpr int kAirStarter = 12;
constexpr int kStarterSelection = 13;

}  // namespace

void RunGroundAirStart(const EngineFrameValues& f) {
    EngineStartState& s = g_engineStart;
    if (Clamp(s.groundCart, 0.0, 1.0) != 1.0) {
        CallCustomInput(kAirStarter, 0.0);
        CallCustomInput(kStarterSelection, 0.0);
        for (EngineStartUnit& u : g_engineStartUnits) u.airStartMotoring = u.airStartTimer = 0.0;
        s.bothEnginesRunningTimer = 0.0;
        return;
    }
    for (int i = 0; i < 2; ++i) {
        EngineStartUnit& u = g_engineStartUnits[i];
        if (g_engines[i].combustion == 0.0 && s.airStarterOn > 0.0 && s.starterSelection == i + 1) {
            u.airStartMotoring = 1.0;
            u.airStartTimer = Clamp(u.airStartTimer + f.dt, 0.0, 60.0);
            if (u.airStartTimer > 49.0) CallCustomInput(kStarterSelection, 0.0);
        } else {
            u.airStartMotoring = u.airStartTimer = 0.0;
        }
    }
    const auto runs = [](const EngineState& e) { return e.combustion == 1.0 && e.engineSpeed > 45.0; };
    if (runs(g_engines[0]) && runs(g_engines[1])) {
        CallCustomInput(kStarterSelection, 0.0);
        s.bothEnginesRunningTimer = Clamp(s.bothEnginesRunningTimer + f.dt, 0.0, 120.0);
        if (s.bothEnginesRunningTimer > 30.0) CallCustomInput(kAirStarter, 0.0);
    }
}
