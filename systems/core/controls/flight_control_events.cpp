// The intercepted flight-control events: the axes (elevator and ailerons
// through the user's response curve), the throttles, the flap lever, the
// speed brake, the key steps and the brakes. Every axis stays within its
// travel whatever value an event carries.
#include "systems/core/controls/flight_control_events.h"

#include <climits>

#include "systems/core/controls/axis_limits.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/controls/response_curve.h"

namespace {

// Each event overwrites or steps a field of g_controlInputs at once, except two kinds: flap events
// go on to OnFlapEvent, and key brakes are only counted here, for RampKeyBrakes to turn into brake
// travel later. The brake flag shared by both sides decides which source moves the brakes, the
// last brake event winning.
constexpr double kKeyStep = 500.0;
// A brake axis below this reads as fully released.
constexpr int kBrakeAxisThreshold = -13900;

// The sum is formed as a double and clamped before it is stored, so a step near the end stops
// there: 16200 + 500 gives 16383, not 16700.
void Step(std::int32_t& axis, double by) { axis = ClampAxis(static_cast<double>(axis) + by); }

void StepThrottles(ControlInputs& c, double by) {
    for (std::int32_t& t : c.throttle) Step(t, by);
}

void SetThrottles(ControlInputs& c, std::int32_t value) {
    for (std::int32_t& t : c.throttle) t = value;
}

// Leaves the brake itself alone. RampKeyBrakes sees the count exceed keyBrakeTaken and moves the
// brake; clearing the flag is what lets it run. The count stops at INT_MAX because signed overflow
// is undefined.
void CountKeyBrake(ControlInputs& c, int side) {
    if (c.keyBrakeCount[side] < INT_MAX) ++c.keyBrakeCount[side];
    c.brakeAxisActive = 0;
}

// Takes effect at once, and the flag halts the key ramp for both sides, even if only one axis
// moved. The threshold itself still counts as released: -13900 gives kAxisMin, -13899 is kept.
void SetBrakeAxis(ControlInputs& c, int side, int data) {
    c.brake[side] = data > kBrakeAxisThreshold ? ClampAxis(data) : kAxisMin;
    c.brakeAxisActive = 1;
}

}  // namespace

void OnFlightControlEvent(int eventId, int data) {
    ControlInputs& c = g_controlInputs;
    switch (eventId) {
        case kAxisElevatorSet:
            c.elevator = ApplyResponseCurve(data, c.pitchNull, c.pitchResponse);
            break;
        case kAxisAileronsSet:
            c.aileron = ApplyResponseCurve(data, c.rollNull, c.rollResponse);
            break;
        case kAxisRudderSet:
            c.rudder = ClampAxis(data);
            break;
        case kAxisThrottleSet:
            SetThrottles(c, ClampAxis(data));
            break;
        case kAxisThrottle1Set:
        case kAxisThrottle1Set + 1:
        case kAxisThrottle1Set + 2:
        case kAxisThrottle4Set:
            // The four ids are consecutive, so the difference is the engine index: event 13 gives
            // 1, the second engine. An id outside 12 to 15 would index past the array.
            c.throttle[eventId - kAxisThrottle1Set] = ClampAxis(data);
            break;
        case kFlapsIncr:
        case kFlapsDecr:
        case kAxisFlapsSet:
        case kFlapsUp:
        case kFlapsDown:
            OnFlapEvent(eventId, data);
            break;
        case kSpoilersToggle:
            // Both 0 and -1 toggle to 1, so the first toggle after SPOILERS_OFF extends.
            c.speedbrake = c.speedbrake == 1 ? -1 : 1;
            break;
        case kSpoilersSet:
            c.speedbrake = data == 0 ? -1 : 1;
            break;
        case kSpoilersOn:
            c.speedbrake = 1;
            break;
        case kSpoilersOff:
            c.speedbrake = 0;
            break;
        case kElevUp:
            // Up is negative on the elevator, while left is positive on the aileron and rudder.
            Step(c.elevator, -kKeyStep);
            break;
        case kElevDown:
            Step(c.elevator, kKeyStep);
            break;
        case kAileronsLeft:
            Step(c.aileron, kKeyStep);
            break;
        case kAileronsRight:
            Step(c.aileron, -kKeyStep);
            break;
        case kRudderLeft:
            Step(c.rudder, kKeyStep);
            break;
        case kRudderRight:
            Step(c.rudder, -kKeyStep);
            break;
        case kCenterAilerRudder:
            // Throttles and brakes keep their values.
            c.elevator = c.aileron = c.rudder = 0;
            break;
        case kThrottleIncr:
        case kThrottleIncrSmall:
            StepThrottles(c, kKeyStep);
            break;
        case kThrottleDecr:
            StepThrottles(c, -kKeyStep);
            break;
        case kThrottleFull:
            SetThrottles(c, kAxisMax);
            break;
        case kThrottleCut:
            SetThrottles(c, kAxisMin);
            break;
        case kBrakes:
            // Each side has its own count and ramp, so both must be counted.
            CountKeyBrake(c, 0);
            CountKeyBrake(c, 1);
            break;
        case kBrakesLeft:
            CountKeyBrake(c, 0);
            break;
        case kBrakesRight:
            CountKeyBrake(c, 1);
            break;
        case kAxisLeftBrakeSet:
            SetBrakeAxis(c, 0, data);
            break;
        case kAxisRightBrakeSet:
            SetBrakeAxis(c, 1, data);
            break;
        default:  // FLAPS_1 to FLAPS_3 stay masked and do nothing
            break;
    }
}
