// The module-wide record of the initial cockpit state, with the initial values of its type.
#include "systems/core/config/config_records.h"

InitialCockpitState g_initialCockpit{};
