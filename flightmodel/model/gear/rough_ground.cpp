// Rough ground: on unpaved surfaces above 40 kt a leg carrying weight may
// break, more likely the faster the aircraft rolls, the more it slides
// sideways and once a leg has collapsed; the chance is drawn against a new
// threshold (0 to 99) once per second. A broken leg counts as collapsed.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {
constexpr double kRoughFromMps = 20.577777777777776;  // 40 kt
}  // namespace

void RunRoughGround() {
    const LandingGearState& g = g_landingGear;
    if (g_simState.onGround != 1.0 || g.unpavedSurface != 1.0 || !(g_airData.groundSpeedMps > kRoughFromMps))
        return;
    const double slide = 1.0 + std::sin(std::fabs(g_simState.betaFoldedRad));
    const double gsKt = GroundSpeedKt();
    for (int i = 0; i < kGearLegs; ++i) {
        GearLeg leg = Leg(i);
        if (!(leg.keyframe > 101.0) || leg.roughDamage != 0.0) continue;
        const double chance =
            i == 0 ? slide * (InterpolateLinear(gsKt, 40.0, 100.0, 10.0, 100.0) + 30.0 * g.noseGearCollapsed)
                   : slide * (InterpolateLinear(gsKt, 40.0, 150.0, 1.0, 100.0) + 30.0 * leg.collapsed);
        if (NewSecond()) leg.roughThreshold = crt::rand() % 100;
        if (chance >= leg.roughThreshold) leg.collapsed = leg.roughDamage = 1.0;
    }
}
