// The cockpit's fuel and start inputs of this frame: the start buttons, the
// fuel shutoff switches, the crossfeed (on the DC and left essential DC
// buses), the boost pumps (each on its AC bus), the ground carts and the
// ground air starter with its engine selection.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/lvar_index.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "interface/prx_data_block.h"
#include "interface/sentinels.h"

namespace {

// CustomInput ids: the start buttons (1 in the frame of a press), the air
// starter and its engine selection.
constexpr int kStartButton[2] = {5, 6};
constexpr int kAirStarter = 12;
constexpr int kStarterSelection = 13;

double Input(int id) { return CallCustomInput(id, sentinel::kCustomInputReadOnly); }

}  // namespace

void ReadFuelAndStartSwitches(const EngineFrameValues&) {
    FuelSystemState& fuel = g_fuel;
    EngineStartState& start = g_engineStart;
    const double* bus = g_prxData.busPower;
    for (int i = 0; i < 2; ++i) start.startButton[i] = Input(kStartButton[i]);
    fuel.fuelShutoff[0] = CallGetLVarValue(kLVarLeftFuelCut);
    fuel.fuelShutoff[1] = CallGetLVarValue(kLVarRightFuelCut);
    fuel.crossfeed = CallGetLVarValue(kLVarCrossfeed) * bus[2] * bus[3];
    fuel.boostPump[0] = CallGetLVarValue(kLVarLeftBoost) * bus[0];
    fuel.boostPump[1] = CallGetLVarValue(kLVarRightBoost) * bus[1];
    start.groundCart = CallGetLVarValue(kLVarGroundPowerCart) + CallGetLVarValue(kLVarGroundAirCart);
    start.airStarterOn = Input(kAirStarter);
    start.starterSelection = Input(kStarterSelection);
}
