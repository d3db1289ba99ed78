// What both cockpits show of the gear: the brake pedals, the canopy lights
// (at the caution lights' brightness while a canopy is open), the
// gear-handle warning light and the three gear-down lights of each seat.
// The warning light comes on with the handle up low and slow with both
// engines below 96 % (unless the warning was silenced this frame), and
// whenever a leg disagrees with the handle. A gear-down light is lit with
// its leg down and locked (dark for a jammed leg), shows the warning-light
// test with the leg up, and keeps its state while the leg is in transit.
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"

namespace {

constexpr int kFrontCanopyLight = 13, kRearCanopyLight = 33;
// Front-seat gear-down lights of the nose, left and right legs; the rear
// seat's are 20 higher.
constexpr int kGearDownLight[kGearLegs] = {15, 14, 16};
constexpr int kRearSeatOffset = 20;

double A(const char* name, const char* unit) { return CallGetSimVarValue('A', name, unit); }

void WriteCanopyLights() {
    const CautionPanelState& c = g_cautionPanel;
    const double front = A("EXIT OPEN:0", "percent") > 0.0 ? c.cautionBrightnessFront : 0.0;
    const double rear = A("EXIT OPEN:1", "percent") > 0.0 ? c.cautionBrightnessRear : 0.0;
    CallSetLightValue(kFrontCanopyLight, static_cast<float>(front));
    CallSetLightValue(kRearCanopyLight, static_cast<float>(rear));
}

bool GearWarning(const GearFrame& f) {
    const LandingGearState& g = g_landingGear;
    bool anyNotDown = false, anyNotUp = false, allUp = true;
    for (int i = 0; i < kGearLegs; ++i) {
        const double p = Leg(i).position;
        anyNotDown = anyNotDown || p < 1.0;
        anyNotUp = anyNotUp || p > 0.0;
        allUp = allUp && p == 0.0;
    }
    const bool lowAndSlow = g_prxData.calibratedAirspeedKt < 210.0 && g_prxData.altitudeFt < 10000.0 &&
                            g_engines[0].engineSpeed < 96.0 && g_engines[1].engineSpeed < 96.0;
    if (g.gearHandle == 0.0 && lowAndSlow && f.silenceLatch == 0.0) return true;
    if (g.gearHandle == 1.0 && anyNotDown) return true;
    if (g.gearHandle == 0.0 && anyNotUp) return true;
    return g.gearHandle == 0.0 && allUp && f.silenceLatch == 1.0;
}

void WriteGearDownLights() {
    const double bus = g_prxData.busPower[2];
    for (int i = 0; i < kGearLegs; ++i) {
        const GearLeg leg = Leg(i);
        double value;
        if (leg.position == 1.0)
            value = Clamp(1.0 - leg.jammed, 0.0, bus);
        else if (leg.position == 0.0)
            value = Clamp(g_simState.warnTestFront - leg.jammed, 0.0, bus);
        else
            continue;
        CallSetLightValue(kGearDownLight[i], static_cast<float>(value));
        CallSetLightValue(kGearDownLight[i] + kRearSeatOffset, static_cast<float>(value));
    }
}

}  // namespace

void WriteGearCockpitOutputs(const GearFrame& f) {
    CallSetLVarValueSys(kLVarPedalLeftBrake, f.pedal[0]);
    CallSetLVarValueSys(kLVarPedalRightBrake, f.pedal[1]);
    WriteCanopyLights();
    CallSetLVarValueSys(kLVarGearLight, GearWarning(f) ? g_prxData.busPower[2] : 0.0);
    WriteGearDownLights();
}
