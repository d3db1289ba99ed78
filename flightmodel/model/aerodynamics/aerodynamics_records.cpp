// The one instance of each module-wide record of the dynamics step.
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"

BodyState g_bodyState{};
FlightDynamicsState g_dynamics{};
