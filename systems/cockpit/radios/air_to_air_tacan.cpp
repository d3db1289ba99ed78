// The air-to-air TACAN link. The own channel and band go out as the COM 2
// standby frequency (key event 66443 in BCD of 10 kHz units) whenever the
// simulator's value differs; aircraft of the types that publish theirs the
// same way are tracked, each asked for its position and frequency every
// simulation frame.
#include "systems/cockpit/radios/air_to_air_tacan.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/gauge.h"
#include "systems/cockpit/radios/bcd.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/core/connection/simconnect_ids.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr std::uint32_t kComStandby2Set = 66443;
// Channel 1X gives (1 + 4719) * 25 = 118000 kHz.
constexpr std::int64_t kChannelOffset = 4719;
constexpr std::int64_t kChannelSpacingKhz = 25;
// 126 channels of 25 kHz, which puts 1Y directly after 126X.
constexpr std::int64_t kBandYOffsetKhz = 3150;
constexpr std::size_t kStringBytes = 256;
constexpr std::string_view kTrackedTypes[] = {"ZR5D", "ZR5B", "F15C", "F15E", "F16C"};

void PublishOwnChannel(std::int64_t frequencyKhz) {
    // The event takes units of 10 kHz: 118000 kHz becomes 11800 and goes out as 0x11800.
    gauge::trigger_key_event(kComStandby2Set, ToBcd(static_cast<std::uint32_t>(frequencyKhz / 10)));
}

std::int64_t OwnFrequencyKhz() {
    return AirToAirFrequencyKhz(g_airToAirLink.ownAaChannel, g_airToAirLink.ownAaBandY != 0);
}

}  // namespace

std::int64_t AirToAirFrequencyKhz(std::int32_t channel, bool bandY) {
    return (channel + kChannelOffset) * kChannelSpacingKhz + (bandY ? kBandYOffsetKhz : 0);
}

void UpdateAirToAirTacan() {
    // The link's copy must be refreshed first, because OwnFrequencyKhz reads it and not g_tacan.
    g_airToAirLink.ownAaChannel = g_tacan.channelInUse;
    g_airToAirLink.ownAaBandY = g_tacan.bandInUse != 0 ? 1 : 0;
    const std::int64_t f = OwnFrequencyKhz();
    // MHz becomes whole kHz for the comparison: 118.0 reads as 118000, which matches channel 1X,
    // and no event is sent.
    const double simulatorKhz = std::trunc(ReadAVar(avar::COM_STANDBY_FREQUENCY, unit::MHz, 2) * 1000.0);
    if (static_cast<double>(f) != simulatorKhz) PublishOwnChannel(f);
}

// Starts tracking another aircraft of a listed type. The user's own aircraft and types that do not
// match exactly are ignored.
void AddTacanContact(const simconnect::RecvSimObjectData& message) {
    double isUser;
    // Copied out bytewise, since the message data need not be aligned for a double.
    std::memcpy(&isUser, message.data, sizeof isUser);
    const char* model = reinterpret_cast<const char*>(message.data) + sizeof isUser;
    // The model field may fill all its 256 bytes without a terminator, so the length search is
    // bounded.
    const std::string_view atcModel(model, strnlen(model, kStringBytes));
    if (std::find(std::begin(kTrackedTypes), std::end(kTrackedTypes), atcModel) == std::end(kTrackedTypes) ||
        isUser != 0.0)
        return;
    const std::uint32_t id = message.objectId;
    // The same object can be reported again; it must not get a second entry or a second data
    // request.
    const bool listed = std::any_of(g_tacanContacts.begin(), g_tacanContacts.end(),
                                    [id](const TacanContact& c) { return c.objectId == id; });
    if (!listed) {
        g_tacanContacts.push_back(TacanContact{id, 0.0, 0.0, 0.0, 0.0, 0.0});
        // Adding the object id to the base gives each contact a request id of its own.
        simconnect::RequestDataOnSimObject(g_lifeCycle.simConnect, scid::kRequestContactBase + id,
                                           scid::kDefContact, id, simconnect::Period::SIM_FRAME);
    }
    // Sent for a known contact too, without comparing it with the simulator's value.
    PublishOwnChannel(OwnFrequencyKhz());
}
