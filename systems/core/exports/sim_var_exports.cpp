// The flight model writes simulation variables through the connection's
// data definitions 100 to 287, one 8-byte value at a time on the user
// aircraft. SetVelAccSC, SetSimVarsSC and SetFuelQuantitiesSC are one
// function under three names.
#include "interface/sys_exports.h"
#include "platform/simconnect.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

void WriteDefinition(std::uint32_t definition, double value) {
    simconnect::SetDataOnSimObject(g_lifeCycle.simConnect, definition, simconnect::OBJECT_ID_USER, 0, 0,
                                   sizeof value, &value);
}

}  // namespace

int SetVelAccSC(int definition, double value) {
    WriteDefinition(static_cast<std::uint32_t>(definition), value);
    return 1;
}

extern "C" int SetSimVarsSC(int definition, double value) __attribute__((alias("SetVelAccSC")));
extern "C" int SetFuelQuantitiesSC(int definition, double value) __attribute__((alias("SetVelAccSC")));

// The engine's definition follows the first engine's; an engine the
// aircraft cannot have sends nothing.
int SetEngineVarSC(int firstDefinition, int engine, double value) {
    if (engine < 1 || engine > 4) return -1;
    WriteDefinition(static_cast<std::uint32_t>(firstDefinition) + static_cast<std::uint32_t>(engine - 1),
                    value);
    return 1;
}
