// The power feed: once per frame the eight electrical bus values that the
// flight model publishes are copied and each cockpit consumer is handed the
// bus it hangs on; a consumer counts as powered while its value is
// non-zero. Fixed defaults stand in before the flight model delivers power
// on a ready-to-fly start, and for good while ZR5B_mod is absent. The same
// update works the battery switch's binding.
#include "systems/cockpit/instruments/power_feed.h"

#include <algorithm>

#include "platform/text.h"
#include "systems/cockpit/instruments/instrument_records.h"
#include "systems/cockpit/lighting/light_table.h"
#include "systems/cockpit/lighting/lighting_records.h"
#include "systems/cockpit/radios/radio_records.h"
#include "systems/core/config/general_file.h"
#include "systems/core/controls/input_commands.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr double kDefaultBuses[6] = {115.0, 115.0, 24.0, 28.0, 28.0, 28.0};
// On a ready-to-fly start the defaults hold at least this long.
constexpr double kDefaultPowerSeconds = 10.0;
constexpr int kBatteryCommand = 19;

void CopyBuses(PowerFeedState& feed, int count) { std::copy_n(feed.block->busPower, count, feed.bus); }

void FirstUpdate(PowerFeedState& feed, double now) {
    if (ReadGeneralFile().readyToFly != 0) feed.defaultPower = 1;
    const mod_export::GetPRXDATAAddressFn address = g_lifeCycle.flightModel.GetPRXDATAAddress;
    if (address != nullptr) address(reinterpret_cast<void**>(&feed.block));
    if (feed.block != nullptr && feed.defaultPower == 0)
        CopyBuses(feed, 6);
    else
        std::copy_n(kDefaultBuses, 6, feed.bus);
    feed.initTime = now;
}

// The battery switch worked by its bound command.
void BatterySwitchBinding() {
    const SwitchMove move = BoundSwitchMove(kBatteryCommand);
    if (move == SwitchMove::None) return;
    const bool on = move == SwitchMove::Flip ? text::SaturateInt32(ReadLVar(lvar::MST_BATTERY)) == 0
                                             : move == SwitchMove::On;
    WriteLVar(lvar::MST_BATTERY, on ? 1.0 : 0.0);
}

// The canopy lights' brightness depends on their power: a change of it
// recomputes every light.
void FeedCanopyLights(const double* bus) {
    LightingState& lighting = g_lighting;
    if (lighting.canopyPowerA == bus[1] && lighting.canopyPowerB == bus[3] && lighting.bus4 == bus[4]) return;
    lighting.canopyPowerA = bus[1];
    lighting.canopyPowerB = bus[3];
    lighting.bus4 = bus[4];
    UpdateAllLights();
}

void HandOut(const double* bus) {
    g_instruments.power = bus[3];
    g_standbyAdi[0].power = bus[3];
    g_standbyAdi[1].power = bus[3];
    g_warningTone.power = bus[3];
    g_navReceiver.supplyPower = bus[3];
    g_iffPanel.supplyPower = bus[3];
    g_exteriorLights.power[0] = bus[0];
    g_exteriorLights.power[1] = bus[3];
    g_uhfRadio[0].supplyPower = bus[4];
    g_uhfRadio[1].supplyPower = bus[5];
    g_tacan.supplyPowerA = bus[4];
    g_tacan.supplyPowerB = bus[4];
    g_lighting.consoleInstrumentPower = bus[0];
    g_lighting.floodPower = bus[1];
    // The canopy lights' two supplies are stored by their change test.
}

}  // namespace

void UpdatePowerFeed(double now) {
    PowerFeedState& feed = g_powerFeed;
    if (feed.initTime == -1.0) FirstUpdate(feed, now);
    BatterySwitchBinding();
    if (feed.block != nullptr) {
        // The defaults give way once the flight model powers the left AC bus.
        if (feed.defaultPower != 0 && now - feed.initTime > kDefaultPowerSeconds &&
            feed.block->busPower[0] != 0.0)
            feed.defaultPower = 0;
        if (feed.defaultPower == 0) CopyBuses(feed, 8);
    }
    FeedCanopyLights(feed.bus);
    HandOut(feed.bus);
    if (feed.bus[3] == 0.0) {
        WriteLVar(lvar::ALT_STBY, 1.0);
        WriteLVar(lvar::ALT_STBY_R, 1.0);
    }
}

void ResetPowerFeed() { g_powerFeed = PowerFeedState{}; }
