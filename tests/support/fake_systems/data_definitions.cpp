// The data definitions 100 to 287 of the systems module, from its own lists:
// the entries through which the flight model writes simulation variables.
#include "systems/core/connection/data_definition_list.h"
#include "tests/support/fake_systems/fake_systems_tables.h"

std::vector<DataEntry> WritableDataDefinitions() {
    using namespace data_definitions;
    std::vector<DataEntry> out;
    for (const Datum& d : kDefinitions)
        if (d.definition >= 100) out.push_back({d.definition, d.name, d.unit});
    for (const EngineDatum& e : kEngineDefinitions)
        for (std::uint32_t n = 1; n <= 4; ++n)
            out.push_back({e.firstDefinition + n - 1, std::string(e.name) + ":" + std::to_string(n), e.unit});
    return out;
}
