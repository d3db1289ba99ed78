// The air-data tables: the corrections of the air-data computer. The
// group holds no table yet.
#include "flightmodel/model/table_groups.h"

void BuildAirDataTables() {}

void FreeAirDataTables() {}
