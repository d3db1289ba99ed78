// Sparks from a wheel running on its rim: a flat tyre, fully extended,
// carrying weight on a paved surface above 4 m/s.
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"

namespace {
constexpr const char* kSparks[kGearLegs] = {"NOSE_GEAR_SPARKS", "LEFT_GEAR_SPARKS", "RIGHT_GEAR_SPARKS"};
}  // namespace

void WriteGearSparks() {
    for (int i = 0; i < kGearLegs; ++i) {
        const GearLeg leg = Leg(i);
        const bool sparks = leg.wheelOverheated == 1.0 && g_simState.onGround == 1.0 && leg.position > 0.99 &&
                            (i != 0 || leg.keyframe > 100.0) && g_landingGear.unpavedSurface == 0.0 &&
                            g_airData.groundSpeedMps > 4.0;
        CallSetLVarValue(kSparks[i], "enum", sparks ? 1.0 : 0.0);
    }
}
