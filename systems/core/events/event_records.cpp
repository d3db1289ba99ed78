// The module-wide record of the custom events' latches, with the initial values of its type.
#include "systems/core/events/event_records.h"

CustomEventLatches g_customEventLatches{};
