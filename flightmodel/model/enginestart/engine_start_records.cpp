// The one instance of the engine start logic's module-wide record.
#include "flightmodel/model/enginestart/engine_start_records.h"

EngineStartState g_engineStart{};
