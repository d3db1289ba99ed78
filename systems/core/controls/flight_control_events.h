// The intercepted flight-control events (notification group 7).
#pragma once

// The client events by the simulator event they are mapped to.
enum FlightControlEvent : int {
    kAxisElevatorSet = 8,
    kAxisAileronsSet = 9,
    kAxisRudderSet = 10,
    kAxisThrottleSet = 11,
    kAxisThrottle1Set = 12,  // to kAxisThrottle1Set + 3: engines 1 to 4
    kAxisThrottle4Set = 15,
    kFlapsIncr = 16,
    kFlapsDecr = 17,
    kAxisFlapsSet = 18,
    kFlapsUp = 19,
    kFlapsDown = 20,
    kSpoilersToggle = 24,
    kSpoilersSet = 25,
    kSpoilersOn = 26,
    kSpoilersOff = 27,
    kElevUp = 28,
    kElevDown = 29,
    kAileronsLeft = 30,
    kAileronsRight = 31,
    kRudderLeft = 32,
    kRudderRight = 33,
    kCenterAilerRudder = 34,
    kThrottleIncr = 35,
    kThrottleIncrSmall = 36,
    kThrottleDecr = 37,
    kThrottleFull = 38,
    kThrottleCut = 39,
    kBrakes = 43,
    kBrakesLeft = 44,
    kBrakesRight = 45,
    kAxisLeftBrakeSet = 46,
    kAxisRightBrakeSet = 47,
};

// data is the event's 32-bit value taken as a signed integer.
void OnFlightControlEvent(int eventId, int data);
// The flap events: they move the cockpit's flap lever.
void OnFlapEvent(int eventId, int data);
// The flap lever to 0 (up), 1 or 2 (down), with its click in the seat the
// eye is in.
void MoveFlapLever(double position);
