// The engine tables: thrust, fuel consumption, windmilling, exhaust
// temperature and the stall boundaries of the two engines, from the arrays
// of tools/engine_data.py.
#include "flightmodel/model/tables/engine_tables.h"

#include "flightmodel/model/tables/engine_data.h"
#include "flightmodel/model/tables/table_groups.h"

// Holds the engine tables in one shared record, filled by BuildEngineTables and emptied by
// FreeEngineTables. MakeTable takes each shape from its array and copies the values, so lookups
// never touch the source arrays.
EngineTables g_engineTables;

void BuildEngineTables() {
    EngineTables& t = g_engineTables;
    t.MILTHRUST = MakeTable(kMilThrust, "MILTHRUST");
    t.MAXTHRUST = MakeTable(kMaxThrust, "MAXTHRUST");
    // A Table has only two key axes, here Mach and thrust fraction, so altitude is spread over
    // five tables 10000 ft apart. A value at 15000 ft lies between the 10k and 20k tables.
    t.MIL_SFC0k = MakeTable(kMilSfc0k, "MIL_SFC0k");
    t.MIL_SFC10k = MakeTable(kMilSfc10k, "MIL_SFC10k");
    t.MIL_SFC20k = MakeTable(kMilSfc20k, "MIL_SFC20k");
    t.MIL_SFC30k = MakeTable(kMilSfc30k, "MIL_SFC30k");
    t.MIL_SFC40k = MakeTable(kMilSfc40k, "MIL_SFC40k");
    t.MAX_SFC = MakeTable(kMaxSfc, "MAX_SFC");
    t.COEF_STALL = MakeTable(kCoefStall, "COEF_STALL");
    t.COEF_STALL_AB = MakeTable(kCoefStallAb, "COEF_STALL_AB");
    t.N2_KIAS = MakeTable(kN2Kias, "N2_KIAS");
    t.EGT = MakeTable(kEgt, "EGT");
    t.HMAX = MakeTable(kHmax, "HMAX");
    t.GREYBAR = MakeTable(kGreybar, "GREYBAR");
    t.CN2_PL = MakeTable(kCn2Pl, "CN2_PL");
}

// The record itself remains, so the tables can be built again afterwards.
void FreeEngineTables() {
    EngineTables& t = g_engineTables;
    t.MILTHRUST.reset();
    t.MAXTHRUST.reset();
    t.MIL_SFC0k.reset();
    t.MIL_SFC10k.reset();
    t.MIL_SFC20k.reset();
    t.MIL_SFC30k.reset();
    t.MIL_SFC40k.reset();
    t.MAX_SFC.reset();
    t.COEF_STALL.reset();
    t.COEF_STALL_AB.reset();
    t.N2_KIAS.reset();
    t.EGT.reset();
    t.HMAX.reset();
    t.GREYBAR.reset();
    t.CN2_PL.reset();
}
