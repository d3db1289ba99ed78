#include "flightmodel/model/airdata/aoa_indexer.h"

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "interface/prx_data_block.h"

namespace {

// The high-AoA light of each seat; the on-speed and low-AoA lights follow it.
constexpr int kFrontHighAoaLight = 17;
constexpr int kRearHighAoaLight = 37;

struct Lights {
    double highAoa, onSpeed, lowAoa;
};

// The bands of the indicated angle of attack. The low-AoA light shows only
// with the gear handle down or flaps out, and below the on-speed band's top.
Lights Indication(double x, bool lowAoaCondition, double on, double off) {
    const double lowAoa = lowAoaCondition ? on : off;
    if (x <= 0.45) return {off, off, lowAoa};
    if (x <= 0.55) return {off, on, lowAoa};
    if (x < 0.65) return {off, on, off};
    if (x < 0.75) return {on, on, off};
    return {on, off, off};
}

void SetIndexer(int highAoaLight, double testValue, double x, bool lowAoaCondition) {
    const double* bus = g_prxData.busPower;
    Lights lights;
    if (testValue == 0.0 && bus[3] > 0.0) {
        // An unlit light still glows while the angle-of-attack system lacks
        // power (left AC or right essential DC bus).
        lights = Indication(x, lowAoaCondition, 1.0, 1.0 - bus[4] * bus[0]);
    } else {
        // The warning test lights all three; without the left essential DC
        // bus they stay dark.
        const double all = Clamp(bus[3] - bus[4] * bus[0] + testValue, 0.0, 1.0);
        lights = {all, all, all};
    }
    CallSetLightValue(highAoaLight, static_cast<float>(lights.highAoa));
    CallSetLightValue(highAoaLight + 1, static_cast<float>(lights.onSpeed));
    CallSetLightValue(highAoaLight + 2, static_cast<float>(lights.lowAoa));
}

}  // namespace

void SetAoaIndexers(double aoaIndicated) {
    const FlightControlOutputs& fc = g_flightControls;
    const bool lowAoaCondition =
        g_landingGear.gearHandle > 0.0 || Clamp(fc.rightFlapDeg, fc.leftFlapDeg, 45.0) > 1.0;
    SetIndexer(kFrontHighAoaLight, g_simState.warnTestFront, aoaIndicated, lowAoaCondition);
    SetIndexer(kRearHighAoaLight, g_simState.warnTestRear, aoaIndicated, lowAoaCondition);
}
