// The set-up panel's options reach the simulator once a frame: both pilots
// seated at the first update, the ground equipment removed when the
// aircraft moves or flies, the L:vars that the flight and sound models
// read, and the parking brake following the chocks in the second half of
// every second.
#include <cmath>

#include "platform/gauge.h"
#include "platform/text.h"
#include "platform/winui.h"
#include "systems/cockpit/panel/setup_panel.h"
#include "systems/cockpit/panel/setup_panel_state.h"
#include "systems/core/lifecycle/lifecycle_records.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr double kPilotPounds = 190.0;
constexpr double kTaxiLimitKt = 5.0;
constexpr std::uint32_t kParkingBrakeToggle = 65752;
constexpr std::uint32_t kFrontPilotStation = 1;
constexpr std::uint32_t kRearPilotStation = 2;

bool Set(avar::Index variable) { return text::SaturateInt32(ReadAVar(variable, unit::Bool)) != 0; }

double Flag(std::uint8_t flag) { return flag != 0 ? 1.0 : 0.0; }

}  // namespace

void SendPayloadWeight(std::uint32_t definition, double pounds) {
    simconnect::SetDataOnSimObject(g_lifeCycle.simConnect, definition, simconnect::OBJECT_ID_USER, 0, 0,
                                   sizeof pounds, &pounds);
}

void SetFuelSliderValue(float percent) {
    if (!Set(avar::SIM_ON_GROUND)) return;
    g_setupPanel.fuelPercent = percent;
    g_setupPanel.fuelRead = 0;
}

void UpdateSetupPanel(double now) {
    SetupPanelState& s = g_setupPanel;
    if (s.setupStartTime == -1.0) {
        if (s.arrowCursor == nullptr) s.arrowCursor = win::LoadCursor(nullptr, win::IDC_ARROW);
        if (s.handCursor == nullptr) s.handCursor = win::LoadCursor(nullptr, win::IDC_HAND);
        s.pilot1 = s.pilot2 = 1;
        SendPayloadWeight(kFrontPilotStation, kPilotPounds);
        SendPayloadWeight(kRearPilotStation, s.pilot2 != 0 ? kPilotPounds : 0.0);
        s.setupStartTime = now;
    }
    if (!Set(avar::SIM_ON_GROUND) || ReadAVar(avar::GROUND_VELOCITY, unit::Knots) > kTaxiLimitKt)
        s.gpuH = s.gpuP = s.chocks = s.ladder = 0;
    WriteLVar(lvar::PILOT1, Flag(s.pilot1));
    WriteLVar(lvar::PILOT2, Flag(s.pilot2));
    WriteLVar(lvar::GPUH, Flag(s.gpuH));
    WriteLVar(lvar::GPUP, Flag(s.gpuP));
    WriteLVar(lvar::LADDER, Flag(s.ladder));
    if (std::fmod(now, 1.0) > 0.5) {
        if (Set(avar::BRAKE_PARKING_POSITION) && s.chocks == 0) gauge::trigger_key_event(kParkingBrakeToggle, 0);
        if (!Set(avar::BRAKE_PARKING_POSITION) && s.chocks == 1) gauge::trigger_key_event(kParkingBrakeToggle, 0);
    }
}
