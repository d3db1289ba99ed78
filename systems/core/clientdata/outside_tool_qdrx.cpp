// "ORVANE_QDRX": an outside tool forces the airspeed, the gear, the flap
// lever, the HSI heading bug and course and the NAV frequency. -1.0 in a
// slot leaves that item alone; so does a value no control of the aircraft
// can take: a number that is not finite, a negative airspeed, a flap
// position other than 0, 1 or 2, a NAV frequency outside the receiver's
// band. An airspeed beyond what the airborne start can trim for at the
// aircraft's altitude is refused by the flight model itself.
#include <cmath>
#include <cstring>

#include "interface/prx_data_block.h"
#include "interface/sentinels.h"
#include "platform/gauge.h"
#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/cockpit/seat/control_sounds.h"
#include "systems/core/clientdata/client_data_exchange.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

enum QdrxSlot { kAirspeed, kGear, kFlapLever, kHeadingBug, kCourse, kNavFrequency, kQdrxSlots };

constexpr std::uint32_t kGearUp = 66079;
constexpr std::uint32_t kGearDown = 66080;
constexpr int kFlapClickFront = 0;
constexpr int kFlapClickRear = 107;
constexpr double kLowestNavFrequency = 10800.0;   // 108.00 MHz in 10 kHz units
constexpr double kHighestNavFrequency = 11795.0;  // 117.95 MHz

bool Given(double value) { return value != sentinel::kNoChange && std::isfinite(value); }

void ForceAirspeed(double knots) {
    PrxDataBlock* prx = PrxData();
    if (prx == nullptr || knots < 0.0) return;
    prx->initAirspeedKt = knots;
    prx->initMode = 1.0;
}

void MoveFlapLever(double position) {
    if (position != 0.0 && position != 1.0 && position != 2.0) return;
    PlayControlSound(EyeInRearSeat() ? kFlapClickRear : kFlapClickFront);
    WriteLVar(lvar::FLAP_LEVER, position);
    if (PrxDataBlock* prx = PrxData()) prx->initMode = position + 1.0;
}

void TuneNav(double mhz) {
    const double units = std::trunc(mhz * 100.0);
    if (!(units >= kLowestNavFrequency && units <= kHighestNavFrequency)) return;
    g_navReceiver.frequency[0] = g_navReceiver.frequency[1] = static_cast<std::uint32_t>(units);
}

}  // namespace

void OnOutsideToolQdrx(const std::uint8_t* slots48) {
    double slot[kQdrxSlots];
    std::memcpy(slot, slots48, sizeof slot);
    if (Given(slot[kAirspeed])) ForceAirspeed(slot[kAirspeed]);
    if (Given(slot[kGear])) gauge::trigger_key_event(slot[kGear] == 0.0 ? kGearUp : kGearDown, 0);
    if (Given(slot[kFlapLever])) MoveFlapLever(slot[kFlapLever]);
    if (Given(slot[kHeadingBug])) g_instruments.headingBug[0] = g_instruments.headingBug[1] = slot[kHeadingBug];
    if (Given(slot[kCourse])) g_instruments.course[0] = g_instruments.course[1] = slot[kCourse];
    if (Given(slot[kNavFrequency])) TuneNav(slot[kNavFrequency]);
}
