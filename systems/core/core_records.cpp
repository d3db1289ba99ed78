// The core's module-wide records, with the initial values of their types.
#include "systems/core/core_records.h"

VariableRegistry g_registry{};
ControlInputs g_controlInputs{};
FrameState g_frame{};
ClientDataExchange g_clientData{};
InitialCockpitState g_initialCockpit{};
KeyCommandState g_keyCommands{};
CustomEventLatches g_customEventLatches{};
CustomInputState g_customInput{};
