// The module-wide record of CustomInput's state, with the initial values of its type.
#include "systems/core/exports/export_records.h"

CustomInputState g_customInput{};
