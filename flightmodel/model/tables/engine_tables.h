// The engine tables, built at DLLStart and freed at DLLStop. Each carries
// the name it has here as its Table name. Thrust is in pounds-force for one
// engine, fuel consumption in pounds of fuel per pound-force per hour.
#pragma once

#include <memory>

#include "flightmodel/model/tables/table.h"

struct EngineTables {
    std::unique_ptr<Table> MILTHRUST;  // military thrust by Mach and altitude
    std::unique_ptr<Table> MAXTHRUST;  // full-afterburner thrust by Mach and altitude
    std::unique_ptr<Table>
        MIL_SFC0k;  // consumption without afterburner by Mach and thrust fraction, sea level
    std::unique_ptr<Table> MIL_SFC10k;  // the same at 10000 ft
    std::unique_ptr<Table> MIL_SFC20k;
    std::unique_ptr<Table> MIL_SFC30k;
    std::unique_ptr<Table> MIL_SFC40k;
    std::unique_ptr<Table> MAX_SFC;     // consumption in afterburner by Mach and altitude
    std::unique_ptr<Table> COEF_STALL;  // compressor-stall boundary parameters 1..4 by temperature deviation
    std::unique_ptr<Table> COEF_STALL_AB;  // afterburner operating boundary, the same layout
    std::unique_ptr<Table> N2_KIAS;        // windmilling speed by altitude and calibrated airspeed
    std::unique_ptr<Table> EGT;            // exhaust temperature by engine speed and burning thrust fraction
    std::unique_ptr<Table> HMAX;           // built, not consulted
    std::unique_ptr<Table> GREYBAR;        // built, not consulted
    std::unique_ptr<Table> CN2_PL;         // thrust fraction by engine speed
};

extern EngineTables g_engineTables;
