// Module-wide records of the radios: the UHF radios, the VOR/ILS receiver,
// the IFF/transponder panel, the TACAN with its station table, the terrain
// sampler's answer and the aircraft tracked by the air-to-air TACAN link.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/soundkit.h"

// One seat's UHF radio.
struct UhfRadioState {
    std::uint32_t seat;                 // 0 front, 1 rear; fixed
    std::int32_t functionSelector = 0;  // 0 off .. 3; 2 transmit/receive with guard
    std::int32_t mode = 0;              // 0 manual, 1 preset, 2 guard
    std::int32_t manualKhz = 225000;
    std::uint32_t presetKhz[20] = {};
    std::int32_t channel = 0;  // preset channel 0..19
    std::int32_t lastSentKhz = 0;
    std::int32_t volume = 0;  // 0..100 in steps of 5
    std::uint8_t squelch = 0;
    std::uint8_t hasCom = 0;    // this seat holds the radio through the COM transfer switch
    std::uint8_t override = 0;  // rear record only: the rear cockpit's COM/NAV override
    std::uint8_t active = 0;    // this seat's radio drives the simulator
    double initTime = -1.0;     // simulation time of the load; -1.0 until loaded
    double supplyPower = 0.0;   // powered while above 0
};

extern UhfRadioState g_uhfRadio[2];  // front, rear

// The VOR/ILS receiver: the simulator's NAV 2 radio.
struct NavReceiverState {
    std::int32_t navVolume[2] = {};  // per seat, 0..100; 0 switches the receiver off
    std::int32_t markerVolume[2] = {};
    std::uint32_t frequency[2] = {10810, 10810};  // per seat, 10 kHz units
    std::int32_t commandingSeat = 0;
    std::int32_t toneLevel = 0;
    std::uint8_t override = 0;
    std::uint32_t lastSentFrequency = 0;
    double radial = 0.0;
    double bearing = 0.0;
    double dme = 0.0;
    double radialError = 0.0;
    double gsDeviation = 0.0;
    double localizerCourse = 0.0;
    double gsAngle = 0.0;
    // The glide-slope transmitter, refreshed every simulation frame from NAV GS LATLONALT:2.
    double gsLatitude = 0.0;   // degrees
    double gsLongitude = 0.0;  // degrees
    double gsAltitude = 0.0;   // metres
    std::uint8_t hasNav = 0;
    std::uint8_t hasDme = 0;
    std::uint8_t hasLocalizer = 0;
    std::uint8_t gsValid = 0;
    std::uint8_t frequencyChanged = 0;
    char ident[17] = {};
    soundkit::Sound* identSound = nullptr;
    soundkit::Sound* outerSound = nullptr;
    soundkit::Sound* middleSound = nullptr;
    soundkit::Sound* innerSound = nullptr;
    double identTime = -1.0;  // -1.0 until loaded
    double supplyPower = 0.0;
};

extern NavReceiverState g_navReceiver;
extern std::uint8_t g_markerTest[2];  // the marker-beacon test switch per seat

// The IFF/transponder panel of the front cockpit.
struct IffPanelState {
    std::int32_t m4CodeKnob = 0;
    std::int32_t m4ReplyBrightness = 0;
    std::int32_t radTestBrightness = 100;
    std::int32_t masterKnob = 0;
    std::int32_t m4MonitorSwitch = 0;
    std::int32_t mode1Switch = 0;
    std::int32_t mode2Switch = 0;
    std::int32_t mode3ASwitch = 0;
    std::int32_t modeCSwitch = 0;
    std::int32_t radTestSwitch = 0;
    std::int32_t mode4Switch = 0;
    std::int32_t mode1Code = 0;     // two octal digits written as a decimal number
    std::int32_t mode3Code = 1200;  // four octal digits written as a decimal number
    std::int32_t identSwitch = 0;
    std::uint8_t pilotClientFlag0 = 0;     // byte 0 of "SquawkBox Data" is non-zero
    std::uint8_t pilotClientFlag1 = 0;     // byte 1 of "SquawkBox Data" is non-zero
    std::uint8_t transponderReported = 0;  // a powered state was reported to the pilot client
    double initTime = -1.0;                // -1.0 until the settings are loaded
    double supplyPower = 0.0;
};

extern IffPanelState g_iffPanel;

// One station of the TACAN's station file "tcn.ktd".
struct TacanStation {
    char ident[16];         // zero-terminated, at most 15 characters
    double latitude;        // degrees, north positive
    double longitude;       // degrees, east positive
    double elevation;       // metres
    std::uint32_t channel;  // 1..126
    std::uint32_t band;     // 0 X, 1 Y
};

// The TACAN receiver: the control heads of both seats (front, rear), the
// seat that tunes it, its station table and what it receives.
struct TacanState {
    std::int32_t mode[2] = {};  // function selector 0..4: 0 off, 1 receive, 2 transmit/receive
    std::int32_t channel[2] = {};
    std::int32_t band[2] = {};     // 0 X, 1 Y
    float volume[2] = {};          // 0..100 in steps of 5
    std::uint8_t lampButton[2] = {};  // held from the press until the release
    std::int32_t commandingSeat = 0;  // toggled with the NAV transfer switch
    std::uint8_t override = 0;        // the rear cockpit's COM/NAV override
    double radial = 0.0;   // degrees: magnetic radial of the aircraft from the station
    double bearing = 0.0;  // degrees: magnetic bearing from the aircraft to the station
    double dme = 0.0;      // nautical miles: slant range
    double identTime = -1.0;  // -1.0 until loaded; then the time of the last ident
    float volumeFactor = 0.0f;
    std::int32_t toneLevel = 0;
    double supplyPowerA = 0.0;  // the TACAN works only while both are above 0
    double supplyPowerB = 0.0;
    std::int32_t modeInUse = 0;  // the tuning seat's selector, channel and band as last applied
    std::int32_t channelInUse = 1;
    std::int32_t bandInUse = 0;
    std::uint8_t received = 0;  // a station is received
    std::uint8_t dmeValid = 0;  // dme is a measured distance
    std::uint8_t channelChanged = 0;
    char ident[16] = {};  // of the station last received
    soundkit::Sound* identSound = nullptr;
    // The station table as read from the file, and the two lists that refer
    // into it by index: the stations of the channel and band in use, and
    // those of them within range of the filter position. Both lists keep
    // the table's size as their capacity, so rebuilding them never allocates.
    std::vector<TacanStation> stationTable;
    std::vector<std::int32_t> channelStations;
    std::vector<std::int32_t> stationsInRange;
    std::int32_t nearest = -1;    // index into the table; -1 for none
    double filterLatitude = 0.0;  // radians
    double filterLongitude = 0.0;
    double aircraftLatitude = 0.0;  // radians
    double aircraftLongitude = 0.0;
    double aircraftAltitude = 0.0;  // metres
};

extern TacanState g_tacan;

// The terrain sampler's answer: whether the last station it looked at is in
// sight of the aircraft.
struct TerrainSightResult {
    std::uint8_t received = 1;
};

extern TerrainSightResult g_terrainSight;

// One aircraft tracked by the air-to-air TACAN link; the five doubles are
// those of data definition 5, 0 until its first update.
struct TacanContact {
    std::uint32_t objectId;
    double latitude;        // radians
    double longitude;       // radians
    double altitude;        // metres
    double comStandby2Mhz;  // its COM STANDBY FREQUENCY:2
    double isUser;          // its IS USER SIM
};

// In the order of adding; lives from module load to unload.
extern std::vector<TacanContact> g_tacanContacts;

// The air-to-air link: the TACAN channel and band last published through
// the COM 2 standby frequency.
struct AirToAirLink {
    std::int32_t ownAaChannel = 0;
    std::uint8_t ownAaBandY = 0;
};

extern AirToAirLink g_airToAirLink;
