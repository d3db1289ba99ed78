// The speed-brake state from its bound commands: a three-position switch
// (command 7 out, command 6 in, centre when neither is held) and a toggle
// (command 8) that alternates out and in.
#include "systems/core/controls/input_commands.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/exports/custom_input_steps.h"

namespace {

constexpr int kSpeedBrakeIn = 6;
constexpr int kSpeedBrakeOut = 7;
constexpr int kSpeedBrakeToggle = 8;

}  // namespace

void UpdateSpeedBrake() {
    std::int32_t& speedbrake = g_controlInputs.speedbrake;
    if (HasControllerOrKey(kSpeedBrakeOut) && HasControllerOrKey(kSpeedBrakeIn)) {
        if (IsInputCommandActive(kSpeedBrakeOut) && TakeControllerChange(kSpeedBrakeOut)) speedbrake = 1;
        if (IsInputCommandActive(kSpeedBrakeIn) && TakeControllerChange(kSpeedBrakeIn)) speedbrake = -1;
        // Neither held: the first of the two whose input moved centres it.
        if (!IsInputCommandActive(kSpeedBrakeOut) && !IsInputCommandActive(kSpeedBrakeIn) &&
            (TakeControllerChange(kSpeedBrakeOut) || TakeControllerChange(kSpeedBrakeIn)))
            speedbrake = 0;
    }
    if (HasControllerOrKey(kSpeedBrakeToggle) && IsInputCommandTriggered(kSpeedBrakeToggle))
        speedbrake = speedbrake == -1 || speedbrake == 0 ? 1 : -1;
}
