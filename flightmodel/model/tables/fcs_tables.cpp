// The flight-control tables: the schedules of the flight-control system.
#include "flightmodel/model/tables/fcs_tables.h"

#include "flightmodel/model/tables/fcs_data.h"
#include "flightmodel/model/tables/table_groups.h"

// Owns the flight-control tables, null outside the span from BuildFcsTables to FreeFcsTables.
// Building again replaces each table and destroys the old one, so no raw Table pointer should be
// kept across it.
std::unique_ptr<Table> g_nzfiltTable;
std::unique_ptr<Table> g_nzlimitsTable;
std::unique_ptr<Table> g_latstkTable;

void BuildFcsTables() {
    g_nzfiltTable = MakeTable(kNzFilt, "NZFILT");
    g_nzlimitsTable = MakeTable(kNzLimits, "NZLIMITS");
    g_latstkTable = MakeTable(kLatStk, "LATSTK");
}

void FreeFcsTables() {
    g_nzfiltTable.reset();
    g_nzlimitsTable.reset();
    g_latstkTable.reset();
}
