/*
 * Turns a key event's id and 32-bit value into writes of simulation variables. ApplyKeyEventEffect
 * picks the case, and the helpers above it decode the value as a signed axis, a lever or BCD
 * digits. Nothing is remembered here between events: toggles and increments start from the
 * variable's present value, whoever wrote it. Radio and transponder values that fail their BCD or
 * octal check leave the variable as it was.
 */
#include "host/world/keyevents/key_event_effects.h"

#include <algorithm>
#include <cmath>

#include "host/world/keyevents/bcd.h"
#include "host/world/keyevents/key_event_table.h"

namespace simhost {
namespace {

using namespace key_events;

constexpr int kEngines = 4;
// The highest flap index, and also the scale that spreads the flap axis over the detents.
constexpr double kFlapDetents = 3.0;
// One press moves a 0..1 lever by a hundredth of its travel, and a -1..1 surface by a
// two-hundredth.
constexpr double kStep = 0.01;

// A negative axis arrives in two's complement: 0xFFFFC001 is -16383. Without the signed cast it
// would read as about 4.29 billion and clamp to the wrong end.
double Axis(std::uint32_t value) { return static_cast<double>(static_cast<std::int32_t>(value)); }
// -16383..16383 to -1..1 with the signs of the surface positions.
double Deflection(std::uint32_t value) { return std::clamp(-Axis(value) / 16383.0, -1.0, 1.0); }
// -16383..16383 to 0..1.
double Lever(std::uint32_t value) { return std::clamp((Axis(value) + 16383.0) / 32766.0, 0.0, 1.0); }

// Anything but 0 counts as on, so a spoiler handle at 0.4 goes to 0 and only the next toggle takes
// it to 1.
void Toggle(SimVars& vars, const char* name, std::int32_t index = 0) {
    vars.Set(name, index, vars.Get(name, index) != 0.0 ? 0.0 : 1.0);
}

// The clamped value is what gets stored, so presses against a stop do not pile up and the first
// press back takes effect at once.
void Nudge(SimVars& vars, const char* name, double delta, double lo, double hi) {
    vars.Set(name, 0, std::clamp(vars.Get(name) + delta, lo, hi));
}

// A relative change starts from each engine's own lever and keeps their differences until one
// meets a stop: 0.40 and 0.60 become 0.41 and 0.61 for +0.01. An absolute one gives all four the
// same value.
void Throttles(SimVars& vars, double value, bool relative) {
    for (int e = 1; e <= kEngines; ++e) {
        const double base = relative ? vars.Get("GENERAL ENG THROTTLE LEVER POSITION", e) : 0.0;
        vars.Set("GENERAL ENG THROTTLE LEVER POSITION", e, std::clamp(base + value, 0.0, 1.0));
    }
}

// Rounds to the nearest detent, halves upward: a centred flap axis gives 0.5 x 3 = 1.5 and so
// index 2. The clamp keeps FLAPS_INCR and FLAPS_DECR within 0 to 3.
void FlapIndex(SimVars& vars, double index) {
    vars.Set("FLAPS HANDLE INDEX", 0, std::clamp(std::round(index), 0.0, kFlapDetents));
}

// NAV frequencies: BCD of 10 kHz units with the leading 1 of 1xx.xx given
// (0x10810) or implied (0x0810); hertz, or -1 when not BCD.
double NavHz(std::uint32_t value) {
    // 0x0810 decodes to 810, which is below 10000 and becomes 10810, the same as from 0x10810:
    // 108,100,000 Hz.
    std::int64_t units10k = DecodeBcd(value);
    if (units10k < 0) return -1.0;
    if (units10k < 10000) units10k += 10000;
    return static_cast<double>(units10k) * 10000.0;
}

// Four octal digits, one a nibble: a transponder code 0000 to 7777.
bool IsSquawk(std::uint32_t value) {
    // A fifth digit is refused here, since the loop looks at the low four nibbles only.
    if (value > 0xFFFFu) return false;
    for (int shift = 0; shift < 16; shift += 4)
        if (((value >> shift) & 0xFu) > 7) return false;
    return true;
}

// Hertz from BCD of 10 kHz units, the leading 1 given or implied as for NAV, or -1 when not BCD.
// Two decimals cannot carry a 25 kHz channel's third one, so completion restores it: 0x2472
// becomes 124.725 MHz, and 124.720 without it.
double ComStandbyHz(std::uint32_t value, bool completion) {
    std::int64_t units10k = DecodeBcd(value);
    if (units10k < 0) return -1.0;
    if (units10k < 10000) units10k += 10000;
    std::int64_t kHz = units10k * 10;
    // On a 25 kHz grid only channels ending in 25 or 75 kHz lose a digit, and those show a last
    // digit of 2 or 7; 0 and 5 are already exact.
    const std::int64_t last = units10k % 10;
    if (completion && (last == 2 || last == 7)) kHz += 5;
    return static_cast<double>(kHz) * 1000.0;
}

void AllLights(SimVars& vars) {
    static const char* const kLights[] = {"LIGHT NAV",  "LIGHT BEACON", "LIGHT LANDING", "LIGHT TAXI",
                                          "LIGHT LOGO", "LIGHT STROBE", "LIGHT RECOGNITION", "LIGHT PANEL"};
    // One lit light is enough to switch them all off; they come on only when all are dark. The
    // states are read in full before the first write, so each light gets the same answer.
    bool anyOn = false;
    for (const char* l : kLights) anyOn = anyOn || vars.Get(l) != 0.0;
    for (const char* l : kLights) vars.Set(l, 0, anyOn ? 0.0 : 1.0);
}

}  // namespace

void ApplyKeyEventEffect(std::uint32_t id, std::uint32_t value, SimVars& vars, const KeyEffectOptions& options) {
    switch (id) {
        case FUEL_SELECTOR_SET: vars.Set("FUEL TANK SELECTOR", 1, value); break;
        case FUEL_SELECTOR_2_SET: vars.Set("FUEL TANK SELECTOR", 2, value); break;
        case GEAR_TOGGLE: Toggle(vars, "GEAR HANDLE POSITION"); break;
        case GEAR_UP: vars.Set("GEAR HANDLE POSITION", 0, 0.0); break;
        case GEAR_DOWN: vars.Set("GEAR HANDLE POSITION", 0, 1.0); break;
        case GEAR_SET: vars.Set("GEAR HANDLE POSITION", 0, value != 0 ? 1.0 : 0.0); break;
        // Copies the pressure of this moment; the setting does not follow later changes through
        // this case until the event comes again.
        case BAROMETRIC: vars.Set("KOHLSMAN SETTING MB", 1, vars.Get("SEA LEVEL PRESSURE")); break;
        case PANEL_LIGHTS_ON: vars.Set("LIGHT PANEL", 0, 1.0); break;
        case PANEL_LIGHTS_OFF: vars.Set("LIGHT PANEL", 0, 0.0); break;
        // The value picks the index. It is capped before the cast, as 0xFFFFFFFF would otherwise
        // turn into index -1.
        case SMOKE_ON: vars.Set("SMOKE ENABLE", static_cast<std::int32_t>(std::min(value, 255u)), 1.0); break;
        case SMOKE_OFF: vars.Set("SMOKE ENABLE", static_cast<std::int32_t>(std::min(value, 255u)), 0.0); break;
        case LANDING_LIGHTS_ON: vars.Set("LIGHT LANDING", 0, 1.0); break;
        case LANDING_LIGHTS_OFF: vars.Set("LIGHT LANDING", 0, 0.0); break;
        case TOGGLE_TAXI_LIGHTS: Toggle(vars, "LIGHT TAXI"); break;
        case TOGGLE_RECOGNITION_LIGHTS: Toggle(vars, "LIGHT RECOGNITION"); break;
        case TOGGLE_NAV_LIGHTS: Toggle(vars, "LIGHT NAV"); break;
        case TOGGLE_BEACON_LIGHTS: Toggle(vars, "LIGHT BEACON"); break;
        case TOGGLE_LOGO_LIGHTS: Toggle(vars, "LIGHT LOGO"); break;
        case PARKING_BRAKES: Toggle(vars, "BRAKE PARKING POSITION"); break;
        case COM_RADIO_SET_HZ: vars.Set("COM ACTIVE FREQUENCY", 1, value); break;
        case COM_RECEIVE_ALL_SET: vars.Set("COM RECIEVE ALL", 0, value != 0 ? 1.0 : 0.0); break;
        case NAV2_RADIO_SET:
            // The -1 of a failed decode does not pass the test, so the tuned frequency stays.
            if (const double hz = NavHz(value); hz > 0.0) vars.Set("NAV ACTIVE FREQUENCY", 2, hz);
            break;
        case COM2_STBY_RADIO_SET:
            if (const double hz = ComStandbyHz(value, options.com25kHzCompletion); hz > 0.0)
                vars.Set("COM STANDBY FREQUENCY", 2, hz);
            break;
        case XPNDR_SET:
            // The code is stored as the decimal number its digits spell: 0x1200 becomes 1200.
            // IsSquawk has already ruled out the nibbles for which DecodeBcd returns -1.
            if (IsSquawk(value)) vars.Set("TRANSPONDER CODE", 1, static_cast<double>(DecodeBcd(value)));
            break;
        case AXIS_ELEVATOR_SET: vars.Set("ELEVATOR POSITION", 0, Deflection(value)); break;
        case AXIS_AILERONS_SET: vars.Set("AILERON POSITION", 0, Deflection(value)); break;
        case AXIS_RUDDER_SET: vars.Set("RUDDER POSITION", 0, Deflection(value)); break;
        case AXIS_THROTTLE_SET: Throttles(vars, Lever(value), false); break;
        case AXIS_THROTTLE1_SET:
        case AXIS_THROTTLE2_SET:
        case AXIS_THROTTLE3_SET:
        case AXIS_THROTTLE4_SET:
            // The engine number comes from the distance between ids, so the four throttle ids must
            // stay consecutive and in order: the third gives 2 + 1 = 3.
            vars.Set("GENERAL ENG THROTTLE LEVER POSITION", static_cast<std::int32_t>(id - AXIS_THROTTLE1_SET + 1),
                     Lever(value));
            break;
        // The whole axis range maps to the brake: -16383 is released, 0 is half braking and 16383
        // is full.
        case AXIS_LEFT_BRAKE_SET: vars.Set("BRAKE LEFT POSITION", 0, Lever(value)); break;
        case AXIS_RIGHT_BRAKE_SET: vars.Set("BRAKE RIGHT POSITION", 0, Lever(value)); break;
        case FLAPS_INCR: FlapIndex(vars, vars.Get("FLAPS HANDLE INDEX") + 1.0); break;
        case FLAPS_DECR: FlapIndex(vars, vars.Get("FLAPS HANDLE INDEX") - 1.0); break;
        case FLAPS_UP: FlapIndex(vars, 0.0); break;
        case FLAPS_DOWN: FlapIndex(vars, kFlapDetents); break;
        case FLAPS_1: FlapIndex(vars, 1.0); break;
        case FLAPS_2: FlapIndex(vars, 2.0); break;
        case FLAPS_3: FlapIndex(vars, 3.0); break;
        case AXIS_FLAPS_SET: FlapIndex(vars, Lever(value) * kFlapDetents); break;
        case SPOILERS_TOGGLE: Toggle(vars, "SPOILERS HANDLE POSITION"); break;
        case SPOILERS_ON: vars.Set("SPOILERS HANDLE POSITION", 0, 1.0); break;
        case SPOILERS_OFF: vars.Set("SPOILERS HANDLE POSITION", 0, 0.0); break;
        // Here only the positive half of the axis counts, unlike with Lever: 0 and below stow the
        // spoilers, and 8192 gives about 0.5.
        case SPOILERS_SET: vars.Set("SPOILERS HANDLE POSITION", 0, std::clamp(Axis(value) / 16383.0, 0.0, 1.0)); break;
        case ELEV_UP: Nudge(vars, "ELEVATOR POSITION", kStep, -1.0, 1.0); break;
        case ELEV_DOWN: Nudge(vars, "ELEVATOR POSITION", -kStep, -1.0, 1.0); break;
        case AILERONS_LEFT: Nudge(vars, "AILERON POSITION", -kStep, -1.0, 1.0); break;
        case AILERONS_RIGHT: Nudge(vars, "AILERON POSITION", kStep, -1.0, 1.0); break;
        case RUDDER_LEFT: Nudge(vars, "RUDDER POSITION", -kStep, -1.0, 1.0); break;
        case RUDDER_RIGHT: Nudge(vars, "RUDDER POSITION", kStep, -1.0, 1.0); break;
        case CENTER_AILER_RUDDER:
            vars.Set("AILERON POSITION", 0, 0.0);
            vars.Set("RUDDER POSITION", 0, 0.0);
            break;
        case THROTTLE_INCR: Throttles(vars, kStep, true); break;
        // A tenth of the normal step, 0.001, so the full travel takes about 1000 presses.
        case THROTTLE_INCR_SMALL: Throttles(vars, kStep / 10.0, true); break;
        case THROTTLE_DECR: Throttles(vars, -kStep, true); break;
        case THROTTLE_FULL: Throttles(vars, 1.0, false); break;
        case THROTTLE_CUT: Throttles(vars, 0.0, false); break;
        case ALL_LIGHTS_TOGGLE: AllLights(vars); break;
        case TOGGLE_STARTER1: Toggle(vars, "GENERAL ENG STARTER ACTIVE", 1); break;
        case TOGGLE_STARTER2: Toggle(vars, "GENERAL ENG STARTER ACTIVE", 2); break;
        default: break;  // recorded only (radio swaps, the gear pump, the key brakes, ...)
    }
}

}  // namespace simhost
