// The aerodynamic tables: the coefficients of the airframe. The group
// holds no table yet.
#include "flightmodel/model/table_groups.h"

void BuildAeroTables() {}

void FreeAeroTables() {}
