// A gauge module as the deliverables are built: it reads a named variable
// through its own copy of the platform.
#include "platform/gauge.h"

extern "C" __attribute__((visibility("default"))) double ProbeNamedValue(int id) {
    return gauge::get_named_variable_value(id);
}
