// The one instance of each module-wide record of the engines.
#include "flightmodel/model/engines/engine_records.h"

EngineState g_engines[2]{};
EngineModelState g_engineModel{};
