// The legs' animation for the visual model, which lowers a leg on a flat
// tyre, and the down-and-locked percentage of each leg: 0 at keyframe 98 or
// less, 100 at 100 or more.
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {
constexpr const char* kAnimation[kGearLegs] = {"GEAR ANIMATION NOSE", "GEAR ANIMATION LEFT",
                                               "GEAR ANIMATION RIGHT"};
}  // namespace

void AnimateGearLegs() {
    for (int i = 0; i < kGearLegs; ++i) {
        GearLeg leg = Leg(i);
        const double flat = 30.0 * leg.wheelOverheated * leg.position * g_simState.onGround;
        CallSetLVarValue(kAnimation[i], "enum", Clamp(leg.keyframe - flat, 100.0 * leg.position, 200.0));
    }
    for (int i = 0; i < kGearLegs; ++i) {
        GearLeg leg = Leg(i);
        leg.lockPercent = (Clamp(leg.keyframe, 98.0, 100.0) - 100.0) * 50.0 + 100.0;
    }
}
