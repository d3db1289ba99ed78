// The control inputs, with the initial values of their types; the bound
// commands' input state stays empty until the first poll.
#include "systems/core/controls/input_records.h"

ControlInputs g_controlInputs{};
KeyCommandState g_keyCommands{};
InputState g_input{};
BoundCommandState g_boundCommands{};
