// The TACAN receiver: tuned from the seat that commands it, it finds the
// nearest station of its channel and band in its own station table and,
// while it is powered (both supplies) and switched on, receives it.
#include "systems/cockpit/radios/tacan.h"

#include "systems/cockpit/radios/nav_geometry.h"
#include "systems/cockpit/radios/radio_audio.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr int kFrontLampLight = 52;
constexpr int kRearLampLight = 53;
// A new channel's ident first sounds 2 seconds after the change, then every 30.
constexpr double kFirstIdentAge = 28.0;
constexpr double kRefilterNm = 100.0;

bool Powered(const TacanState& tacan) { return tacan.supplyPowerA > 0.0 && tacan.supplyPowerB > 0.0; }

// Each seat's red bar lights while its lamp button is held with the set on.
void ShowLamps(const TacanState& tacan) {
    const bool powered = Powered(tacan);
    for (int s = 0; s < 2; ++s) {
        const bool on = tacan.lampButton[s] != 0 && tacan.mode[s] >= 1 && powered;
        SetLightDirectly(s == 0 ? kFrontLampLight : kRearLampLight, on ? 1.0f : 0.0f);
    }
}

}  // namespace

void UpdateTacan(double now) {
    TacanState& tacan = g_tacan;
    tacan.aircraftLatitude = ReadAVar(avar::PLANE_LATITUDE, unit::Radians);
    tacan.aircraftLongitude = ReadAVar(avar::PLANE_LONGITUDE, unit::Radians);
    tacan.aircraftAltitude = ReadAVar(avar::PLANE_ALTITUDE, unit::Meters);
    if (tacan.identTime == -1.0) {
        LoadTacanConfiguration();
        tacan.identTime = now;
    }
    if (tacan.channelChanged != 0) {
        tacan.channelChanged = 0;
        tacan.identTime = now - kFirstIdentAge;
        SelectTacanChannelStations();
    }
    const int seat = TuningSeat(tacan.override, tacan.commandingSeat);
    tacan.modeInUse = tacan.mode[seat];
    ShowLamps(tacan);
    if (tacan.modeInUse < 1 || !Powered(tacan)) {
        tacan.dme = tacan.radial = tacan.bearing = 0.0;
        tacan.received = tacan.dmeValid = 0;
        ForgetTacanIdent(tacan);
        return;
    }
    if (tacan.channel[seat] != tacan.channelInUse || tacan.band[seat] != tacan.bandInUse) {
        tacan.channelInUse = tacan.channel[seat];
        tacan.bandInUse = tacan.band[seat];
        tacan.channelChanged = 1;
    }
    tacan.volumeFactor = static_cast<float>(tacan.volume[seat] * 0.01);
    const float audioKnob = static_cast<float>(ReadLVar(EyeInRearSeat() ? lvar::NAV_VOL_R : lvar::NAV_VOL));
    tacan.toneLevel = ToneLevel(tacan.volumeFactor * audioKnob);
    if (GreatCircleDistanceNm(tacan.aircraftLatitude, tacan.aircraftLongitude, tacan.filterLatitude,
                              tacan.filterLongitude) > kRefilterNm)
        FilterTacanStationsInRange();
    ReceiveTacanStation(tacan, now);
}
