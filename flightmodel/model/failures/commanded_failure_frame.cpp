// Health factors: the multipliers through which the engines and the flight
// controls scale a few quantities. They keep their value of 1.0 for the life
// of the module; the left engine's two exhaust-gas-temperature factors go to
// the cockpit's gauges every frame.
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/frame/sys_calls.h"

void CommandedFailureFrame() {
    CallSetLVarValue("egt1_start_factor", "enum", g_healthFactors.egtStartFactor);
    CallSetLVarValue("egt1_factor", "enum", g_healthFactors.leftEgtFactor);
}
