// The one instance of the landing gear's module-wide record.
#include "flightmodel/model/gear/gear_records.h"

LandingGearState g_landingGear{};
