// The air-data tables, built at DLLStart and freed at DLLStop.
#pragma once

#include <memory>

#include "flightmodel/model/tables/table.h"

extern std::unique_ptr<Table> g_statCorrOffTable;  // built, not consulted
extern std::unique_ptr<Table> g_statCorrOnTable;   // static-system lag time constant by vertical speed
extern std::unique_ptr<Table> g_dhTmachTable;      // altimeters' transonic error by Mach and altitude
extern std::unique_ptr<Table> g_machcal1Table;     // Mach-meter calibration, Mach 0.2 to 1.06
extern std::unique_ptr<Table> g_machcal2Table;     // and above Mach 1.06 to 2.19
extern std::unique_ptr<Table> g_daoaiTable;        // built, not consulted
extern std::unique_ptr<Table> g_m1vsm0Table;       // built, not consulted
extern std::unique_ptr<Table> g_dt1vsm0Table;      // built, not consulted
extern std::unique_ptr<Table> g_aoaNormTable;      // normalised angle of attack by vane angle and left flap
extern std::unique_ptr<Table> g_tossAltTable;      // built, not consulted
extern std::unique_ptr<Table> g_dkcasTable;        // airspeed position error in ground effect
extern std::unique_ptr<Table> g_dhpcTable;         // altimeter position error in ground effect
