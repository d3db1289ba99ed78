// The one instance of each module-wide record of the electrical and oxygen systems.
#include "flightmodel/model/electrical/electrical_records.h"

ElectricalOutputs g_electrical{};
ElectricalOxygenState g_electricalOxygen{};
