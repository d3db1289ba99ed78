// The intercepted flight-control events (notification group 7).
#pragma once

// data is the event's 32-bit value taken as a signed integer.
void OnFlightControlEvent(int eventId, int data);
