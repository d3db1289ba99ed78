// The cockpit's per-frame updates, in their fixed order, in every frame
// with a non-zero time step, with or without ZR5B_mod.
#include "systems/cockpit/instruments/attitude_heading_system.h"
#include "systems/cockpit/instruments/power_feed.h"
#include "systems/cockpit/instruments/standby_adi.h"
#include "systems/cockpit/instruments/warning_tone.h"
#include "systems/cockpit/lighting/cockpit_lights.h"
#include "systems/cockpit/lighting/exterior_lights.h"
#include "systems/cockpit/panel/setup_panel.h"
#include "systems/cockpit/panel/warning_light_plugin.h"
#include "systems/cockpit/radios/air_to_air_tacan.h"
#include "systems/cockpit/radios/iff_panel.h"
#include "systems/cockpit/radios/nav_receiver.h"
#include "systems/cockpit/radios/tacan.h"
#include "systems/cockpit/radios/uhf_radio.h"
#include "systems/core/clientdata/client_data_exchange.h"
#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/controls/input_bindings.h"
#include "systems/core/events/command_mailbox.h"

// Runs the cockpit updates one after another, so each step sees what the earlier ones changed in
// the same frame. Steps that take a time all get the same now. The two UHF radios and the two
// standby ADIs share one update function each and differ in the record passed to it.
void RunCockpitChain(double now) {
    ReportFailureStates();
    ProcessCommandMailbox();
    UpdateSetupPanel(now);
    UpdatePowerFeed(now);
    SyncCockpitLights();
    WriteRendererRequests();
    SyncExteriorLights();
    UpdateAirToAirTacan();
    // An initTime of -1.0 marks settings still to be loaded; storing now ends that state, so later
    // frames skip the load.
    if (g_iffPanel.initTime == -1.0) {
        LoadIffSettings(g_iffPanel);
        g_iffPanel.initTime = now;
    }
    // Stays below the load, so that the first report does not run ahead of the IFF settings.
    ReportTransponderState();
    UpdateTacan(now);
    UpdateUhfRadio(g_uhfRadio[0], now);
    UpdateUhfRadio(g_uhfRadio[1], now);
    UpdateNavReceiver(now);
    UpdateStandbyAdi(g_standbyAdi[0], now);
    UpdateStandbyAdi(g_standbyAdi[1], now);
    UpdateAttitudeHeadingSystem(now);
    ProcessBoundCommands(now);
    UpdateWarningTone(now);
}
