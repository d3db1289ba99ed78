// A jammed leg stops where it was when it jammed, and its indication with
// it. Moving the gear handle back and forth frees the jams: each movement
// counts, and once the count reaches a number drawn afresh at each movement
// (1 to 10) every jam is released. The count is kept for the life of the
// module.
#include <cmath>

#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "platform/crt.h"

namespace {
constexpr const char* kIndication[kGearLegs] = {"GEAR_CENTER_LIGHT", "GEAR_LEFT_LIGHT", "GEAR_RIGHT_LIGHT"};
}  // namespace

void ReleaseGearJams(const GearFrame& f) {
    LandingGearState& g = g_landingGear;
    bool jammed = false;
    for (int i = 0; i < kGearLegs; ++i) jammed = jammed || Leg(i).jammed == 1.0;
    if (!jammed || !(std::fabs(f.gearHandleChange) > 0.0)) return;
    g.jamReleaseCycles += 1.0;
    g.jamReleaseLimit = crt::rand() % 10 + 1;
    if (g.jamReleaseCycles >= g.jamReleaseLimit)
        for (int i = 0; i < kGearLegs; ++i) Leg(i).jammed = 0.0;
}

void WriteGearIndications() {
    for (int i = 0; i < kGearLegs; ++i) {
        const GearLeg leg = Leg(i);
        const bool stuck = leg.jammed == 1.0 && leg.jamPosition != leg.lockPercent;
        CallSetLVarValue(kIndication[i], "enum", stuck ? leg.jamPosition : leg.lockPercent);
    }
}
