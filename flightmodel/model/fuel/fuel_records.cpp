// The one instance of the fuel system's module-wide record.
#include "flightmodel/model/fuel/fuel_records.h"

FuelSystemState g_fuel{};
