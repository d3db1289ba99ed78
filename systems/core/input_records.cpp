// The bound commands' input state, empty until the first poll.
#include "systems/core/input_records.h"

InputState g_input{};
