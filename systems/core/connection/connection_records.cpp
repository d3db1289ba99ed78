// The module-wide record of the connection's frame, with the initial values of its type.
#include "systems/core/connection/connection_records.h"

FrameState g_frame{};
