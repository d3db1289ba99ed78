// What the engine model reads from the simulator's engines and the cockpit
// at the start of each frame.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "interface/sentinels.h"

namespace {

// CustomInput ids of the engine run switches (0 with the throttle in OFF).
constexpr int kRunSwitch[2] = {7, 8};

double A(const char* name, const char* unit) { return CallGetSimVarValue('A', name, unit); }

}  // namespace

// The model's combustion follows the simulator's each frame; the flame-out
// rules may end it for the rest of the frame.
void ReadCombustion() {
    EngineState* e = g_engines;
    e[0].combustion = e[0].simCombustion = A("GENERAL ENG COMBUSTION:1", "bool");
    e[1].combustion = e[1].simCombustion = A("GENERAL ENG COMBUSTION:2", "bool");
}

void ReadEngineSimVars() {
    EngineState* e = g_engines;
    e[0].simFuelFlowPph = A("TURB ENG FUEL FLOW PPH:1", "Pounds per hour");
    e[1].simFuelFlowPph = A("TURB ENG FUEL FLOW PPH:2", "Pounds per hour");
    e[0].starterActive = A("GENERAL ENG STARTER ACTIVE:1", "bool");
    e[1].starterActive = A("GENERAL ENG STARTER ACTIVE:2", "bool");
    e[0].mixturePercent = A("GENERAL ENG MIXTURE LEVER POSITION:1", "percent");
    e[1].mixturePercent = A("GENERAL ENG MIXTURE LEVER POSITION:2", "percent");
}

void ReadRunFlags() {
    for (int i = 0; i < 2; ++i)
        g_engines[i].runFlag = CallCustomInput(kRunSwitch[i], sentinel::kCustomInputReadOnly);
}
