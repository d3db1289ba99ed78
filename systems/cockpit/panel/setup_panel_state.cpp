/*
 * Defines the one shared set-up panel record, starting from its members' defaults.
 */
#include "systems/cockpit/panel/setup_panel_state.h"

SetupPanelState g_setupPanel{};
