// Legs that give way on the ground: a leg caught between up and down
// collapses at once, and a fully extended leg collapses under a touchdown
// hard enough to bottom its strut (the sink rate squared times the weight
// above 86400 for the nose leg, 135000 for a main leg; less compression on
// a flat tyre). A collapsed leg rests lower the harder it came down, and
// lies flat once it broke on rough ground; while it rests above 0.2 it
// collapses again in every frame and takes that frame's sink rate. On the
// ground and rolling each collapsed leg that did not break off drags the
// aircraft back.
#include <cmath>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

constexpr double kCollapseDragAccel = 1.32;  // m/s2 per leg

// Nose, left, right.
constexpr double kImpactLimit[kGearLegs] = {86400.0, 135000.0, 135000.0};
constexpr double kRestPosition[kGearLegs] = {0.3, 0.5, 0.5};
constexpr double kLowerFromSinkRate[kGearLegs] = {7.0, 8.0, 8.0};

}  // namespace

void RunGearCollapse() {
    const SimState& s = g_simState;
    if (s.onGround != 1.0) return;
    const double sink = g_airData.verticalRelWindMps;
    for (int i = 0; i < kGearLegs; ++i) {
        GearLeg leg = Leg(i);
        const bool caught = leg.position > 0.2 && leg.position < 1.0;
        const bool bottomed = sink * sink * s.totalWeightKg > kImpactLimit[i] && leg.position > 0.99 &&
                              leg.keyframe > 199.0 - 30.0 * leg.wheelOverheated && leg.collapsed == 0.0;
        if (!caught && !bottomed) continue;
        leg.collapsed = 1.0;
        leg.collapseSinkRate = sink;
    }
}

void ApplyCollapseDrag() {
    double drag = 0.0;
    for (int i = 0; i < kGearLegs; ++i) {
        const GearLeg leg = Leg(i);
        if (g_simState.onGround == 1.0 && leg.collapsed == 1.0 && leg.roughDamage == 0.0 &&
            std::fabs(g_bodyState.u) > 0.05)
            drag += kCollapseDragAccel;
    }
    g_landingGear.gearDragAccel = drag;
}

void WriteHeldAndCollapsedLegs() {
    for (int i = 0; i < kGearLegs; ++i) {
        const GearLeg leg = Leg(i);
        if (leg.collapsed != 1.0 && leg.held == 1.0)
            CallSetSimVarsSC(leg.positionDefinition, leg.heldPosition);
    }
    for (int i = 0; i < kGearLegs; ++i) {
        const GearLeg leg = Leg(i);
        if (leg.collapsed != 1.0) continue;
        const double lower = InterpolateLinear(leg.collapseSinkRate, kLowerFromSinkRate[i], 20.0, 0.0, 0.5);
        CallSetSimVarsSC(leg.positionDefinition, Clamp(kRestPosition[i] - leg.roughDamage - lower, 0.0, 0.5));
    }
}
