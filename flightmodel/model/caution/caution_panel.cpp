// The caution and warning panels of both seats, after the engine gauges and
// the low-fuel timers: the battery test of the gauges, the fuel panel's
// lights, the brightness, the master caution (which sees the caution lights
// of the previous frame), the caution lights and the fire lights.
#include "flightmodel/model/caution/caution_parts.h"
#include "flightmodel/model/engines/engine_parts.h"

void RunCautionPanel(const EngineFrameValues& f) {
    WriteBatteryTestGauges();
    WriteFuelPanelLights();
    SetCautionBrightness();
    RunMasterCaution(f.dt);
    WriteCautionLights();
    WriteFireLights();
}
