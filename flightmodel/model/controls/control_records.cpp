// The one instance of each module-wide record of the flight-control system.
#include "flightmodel/model/controls/control_records.h"

FlightControlOutputs g_flightControls{};
FlightControlState g_fcsState{};
