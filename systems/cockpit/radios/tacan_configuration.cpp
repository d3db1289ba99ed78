// The TACAN's load: the start state of a ready-to-fly start, the start
// channel and band from the settings file, the panels' L:vars and the
// station table.
#include "systems/cockpit/radios/navrad_file.h"
#include "systems/cockpit/radios/radio_audio.h"
#include "systems/cockpit/radios/radio_steps.h"
#include "systems/cockpit/radios/tacan_station_file.h"
#include "systems/core/config/general_file.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr std::int32_t kTransmitReceive = 2;
constexpr float kStartVolume = 50.0f;

}  // namespace

void LoadTacanConfiguration() {
    TacanState& tacan = g_tacan;
    // On any other start the record's own values stand: selector 0 (off) and volume 0.
    if (ReadGeneralFile().readyToFly != 0) {
        tacan.modeInUse = kTransmitReceive;
        // Here the field carries the knob's 0 to 100 scale for the copy below; UpdateTacan later
        // stores a hundredth of the knob in it.
        tacan.volumeFactor = kStartVolume;
        tacan.toneLevel = ToneLevel(kStartVolume);
    }
    // A field that is absent leaves the record's channel or band as it was.
    if (const std::optional<NavradFile> file = ReadNavradFile()) {
        if (file->tacanChannel) tacan.channelInUse = *file->tacanChannel;
        if (file->tacanBand) tacan.bandInUse = *file->tacanBand;
    }
    for (int s = 0; s < 2; ++s) {
        // Both seats get the values in use, so the next frame sees no channel change and selects
        // nothing; the selection at the end is therefore needed.
        tacan.mode[s] = tacan.modeInUse;
        tacan.channel[s] = tacan.channelInUse;
        tacan.band[s] = tacan.bandInUse;
        tacan.volume[s] = tacan.volumeFactor;
    }
    WriteLVar(lvar::NAV_VOL, 50.0);
    WriteLVar(lvar::NAV_VOL_R, 50.0);
    for (int s = 0; s < 2; ++s) {
        WriteLVar(SeatVariable(s, lvar::TCN_CHAN, lvar::TCN_CHAN_R), tacan.channel[s]);
        WriteLVar(SeatVariable(s, lvar::TCN_PWR, lvar::TCN_PWR_R), tacan.mode[s]);
        WriteLVar(SeatVariable(s, lvar::TCN_VOL, lvar::TCN_VOL_R), tacan.volume[s]);
        WriteLVar(SeatVariable(s, lvar::TCN_BAND, lvar::TCN_BAND_R), tacan.band[s]);
    }
    tacan.stationTable = ReadTacanStationFile();
    // Room for the whole table covers the case where every station shares one channel.
    tacan.channelStations.reserve(tacan.stationTable.size());
    tacan.stationsInRange.reserve(tacan.stationTable.size());
    SelectTacanChannelStations();
}
