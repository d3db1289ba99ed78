// Declares the data definitions on OPEN, in the order of their lists.
#include <string>

#include "systems/core/connection/connection_setup.h"
#include "systems/core/connection/data_definition_list.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

using namespace data_definitions;

// Feeds the lists to the open connection one entry at a time, so the simConnect handle must be set
// beforehand. Definition 0 is begun first and completed last, after the single and per-engine
// definitions.
void Add(const Datum& d) {
    simconnect::AddToDataDefinition(g_lifeCycle.simConnect, d.definition, d.name, d.unit, d.type);
}

}  // namespace

void DefineDataDefinitions() {
    Add(kFrameFirst);
    for (const Datum& d : kDefinitions) Add(d);
    for (int n = 1; n <= 4; ++n)
        for (const EngineDatum& e : kEngineDefinitions) {
            // A named string, so that the pointer from c_str() stays valid through the Add call.
            const std::string name = std::string(e.name) + ":" + std::to_string(n);
            Add({e.firstDefinition + static_cast<std::uint32_t>(n - 1), name.c_str(), e.unit});
        }
    for (const Datum& d : kFrameRest) Add(d);
}
