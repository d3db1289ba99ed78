// The flight-control tables: the schedules of the flight-control system.
// The group holds no table yet.
#include "flightmodel/model/table_groups.h"

void BuildFcsTables() {}

void FreeFcsTables() {}
