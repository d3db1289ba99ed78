// The flight-control tables, built at DLLStart and freed at DLLStop.
#pragma once

#include <memory>

#include "flightmodel/model/tables/table.h"

extern std::unique_ptr<Table> g_nzfiltTable;    // load-factor filter weights; built, never looked up
extern std::unique_ptr<Table> g_nzlimitsTable;  // load-factor limits by weight; built, not consulted
extern std::unique_ptr<Table> g_latstkTable;    // lateral stick shaping
