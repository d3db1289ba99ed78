/*
 * Defines the radios' shared records at their start values, with the front seat holding the UHF
 * radio.
 */
#include "systems/cockpit/radios/radio_records.h"

namespace {

UhfRadioState MakeUhfRadio(std::uint32_t seat) {
    UhfRadioState r{};
    r.seat = seat;
    if (seat == 0) {
        r.presetKhz[0] = 225000;
        r.hasCom = 1;
    } else {
        r.presetKhz[1] = 226000;
    }
    return r;
}

}  // namespace

// The order matters: each element's index equals its seat field, 0 front and 1 rear.
UhfRadioState g_uhfRadio[2] = {MakeUhfRadio(0), MakeUhfRadio(1)};
NavReceiverState g_navReceiver{};
std::uint8_t g_markerTest[2] = {};
IffPanelState g_iffPanel{};
TacanState g_tacan{};
std::vector<TacanContact> g_tacanContacts;
AirToAirLink g_airToAirLink{};
TerrainSightResult g_terrainSight{};
