// The steps and helpers the radios' files share.
#pragma once

#include <cstdint>

#include "systems/cockpit/radios/radio_records.h"
#include "systems/core/registry/variable_registry.h"

// ---- the UHF radios ----
// The simulator's COM bands: 118.000 to 136.975 and 225.000 to 399.975 MHz.
bool PassesUhfBandTest(std::int64_t khz);
// Key event 67361 with the frequency in hertz.
void SendUhfFrequency(std::int64_t khz);
// The frequency of the radio's mode: the manual frequency, the preset of
// the channel, or guard (243.000 MHz).
std::int64_t UhfModeFrequency(const UhfRadioState& radio);
inline constexpr std::int64_t kGuardKhz = 243000;
void LoadUhfRadio(UhfRadioState& radio);

// ---- the VOR/ILS receiver ----
void LoadNavAudioSettings();
// The glide slope with its false lobes, while a localizer is received.
void UpdateGlideSlope(NavReceiverState& nav);
// The marker beacons of MARKER BEACON STATE, heard from the tuning seat's panel.
void UpdateMarkerBeacons(NavReceiverState& nav, int seat);
// Every marker tone that plays stops, and both marker lights go out.
void SilenceMarkerBeacons(NavReceiverState& nav);

// ---- the TACAN ----
void LoadTacanConfiguration();
void SelectTacanChannelStations();
void FilterTacanStationsInRange();
// The nearest station, its reception, radial, bearing, distance and ident.
void ReceiveTacanStation(TacanState& tacan, double now);
// The ident's sound released, and the ident forgotten with it, so that the
// next station received, the same one too, is heard again.
void ForgetTacanIdent(TacanState& tacan);

// ---- shared ----
// A volume knob: a step within 0..100, its L:var written also when a limit held it.
template <typename T>
void StepVolumeKnob(T& volume, T step, lvar::Index variable) {
    if ((step < T{0} && volume > T{0}) || (step > T{0} && volume < T{100})) volume += step;
    WriteLVar(variable, volume);
}
// The seat whose panel tunes a receiver: the rear one while its override is on.
inline int TuningSeat(std::uint8_t override, std::int32_t commandingSeat) {
    return override != 0 ? 1 : (commandingSeat != 0 ? 1 : 0);
}
// A light set directly, value and drawn brightness alike; a change marks
// the warning-light texture for redrawing.
void SetLightDirectly(int light, float value);
// The simulator's magnetic variation at a place (degrees, east positive);
// 0 while the simulator's function is not bound.
double MagneticVariationAt(double latitudeDeg, double longitudeDeg, double altitudeM);
