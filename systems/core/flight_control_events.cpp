#include "systems/core/flight_control_events.h"

// The events are masked from the simulator already; they shape the control
// inputs once the control exports are in place.
void OnFlightControlEvent(int, int) {}
