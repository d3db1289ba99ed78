// The flap events move the cockpit's flap lever (0 up, 1, 2 down) with a
// click, heard in the seat the eye is in.
#include <algorithm>

#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/controls/flight_control_events.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr double kLeverUp = 0.0;
constexpr double kLeverDown = 2.0;
// The flap axis: up to 4000 the lever is up, from 12000 on it is down.
constexpr int kAxisFlapsUpMax = 4000;
constexpr int kAxisFlapsDown = 12000;

double AxisFlapPosition(int data) {
    if (data <= kAxisFlapsUpMax) return 0.0;
    return data < kAxisFlapsDown ? 1.0 : 2.0;
}

}  // namespace

// Of the two clicks, front and rear, only the one of the seat the eye is in sounds.
void MoveFlapLever(double position) {
    WriteLVar(lvar::FLAP_LEVER, position);
    PlayControlSound(0);
    PlayControlSound(107);
}

void OnFlapEvent(int eventId, int data) {
    switch (eventId) {
        case kFlapsIncr:
            if (const double lever = ReadLVar(lvar::FLAP_LEVER); lever < kLeverDown)
                MoveFlapLever(std::min(lever + 1.0, kLeverDown));
            break;
        case kFlapsDecr:
            if (const double lever = ReadLVar(lvar::FLAP_LEVER); lever > kLeverUp)
                MoveFlapLever(std::max(lever - 1.0, kLeverUp));
            break;
        case kAxisFlapsSet:
            MoveFlapLever(AxisFlapPosition(data));
            break;
        case kFlapsUp:
            MoveFlapLever(kLeverUp);
            break;
        case kFlapsDown:
            MoveFlapLever(kLeverDown);
            break;
        default:
            break;
    }
}
