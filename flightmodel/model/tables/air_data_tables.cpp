// The air-data tables: the calibrations and corrections of the air-data
// computer.
#include "flightmodel/model/tables/air_data_tables.h"

#include "flightmodel/model/tables/air_data.h"
#include "flightmodel/model/tables/table_groups.h"

// Owns the air-data tables as separate globals, each null until BuildAirDataTables fills it from a
// built-in array and null again after FreeAirDataTables. LookUp accepts the null state and returns
// 0.0, so a reading outside that span gives zero instead of failing.
std::unique_ptr<Table> g_statCorrOffTable;
std::unique_ptr<Table> g_statCorrOnTable;
std::unique_ptr<Table> g_dhTmachTable;
std::unique_ptr<Table> g_machcal1Table;
std::unique_ptr<Table> g_machcal2Table;
std::unique_ptr<Table> g_daoaiTable;
std::unique_ptr<Table> g_m1vsm0Table;
std::unique_ptr<Table> g_dt1vsm0Table;
std::unique_ptr<Table> g_aoaNormTable;
std::unique_ptr<Table> g_tossAltTable;
std::unique_ptr<Table> g_dkcasTable;
std::unique_ptr<Table> g_dhpcTable;

void BuildAirDataTables() {
    g_statCorrOffTable = MakeTable(kStatCorrOff, "STAT_CORR_OFF");
    g_statCorrOnTable = MakeTable(kStatCorrOn, "STAT_CORR_ON");
    g_dhTmachTable = MakeTable(kDhTmach, "DH_TMACH");
    // Lookup clamps its keys and does not extrapolate: Mach 1.5 asked of this table, whose keys
    // end at 1.06, would read the last value, so the reader must pick the right one of the pair.
    g_machcal1Table = MakeTable(kMachCal1, "MACHCAL_1");
    g_machcal2Table = MakeTable(kMachCal2, "MACHCAL_2");
    g_daoaiTable = MakeTable(kDaoai, "DAOAI");
    g_m1vsm0Table = MakeTable(kM1VsM0, "M1VSM0");
    g_dt1vsm0Table = MakeTable(kDt1VsM0, "DT1VSM0");
    g_aoaNormTable = MakeTable(kAoaNorm, "AOA_NORM");
    g_tossAltTable = MakeTable(kTossAlt, "TOSS_ALT");
    g_dkcasTable = MakeTable(kDkcas, "DKCAS");
    g_dhpcTable = MakeTable(kDhpc, "DHPC");
}

// A table added to the build needs its own reset here.
void FreeAirDataTables() {
    g_statCorrOffTable.reset();
    g_statCorrOnTable.reset();
    g_dhTmachTable.reset();
    g_machcal1Table.reset();
    g_machcal2Table.reset();
    g_daoaiTable.reset();
    g_m1vsm0Table.reset();
    g_dt1vsm0Table.reset();
    g_aoaNormTable.reset();
    g_tossAltTable.reset();
    g_dkcasTable.reset();
    g_dhpcTable.reset();
}
