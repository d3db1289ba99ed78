// The one instance of each module-wide record of the engine start logic.
#include "flightmodel/model/enginestart/engine_start_records.h"

EngineStartState g_engineStart{};
EngineStartUnit g_engineStartUnits[2]{};
