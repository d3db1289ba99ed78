// The one instance of each module-wide record of the failure model, the
// health factors and the engine malfunctions.
#include "flightmodel/model/failures/failure_records.h"

#include "interface/prx_data_block.h"

HealthFactors g_healthFactors{};
FailureSchedule g_failureSchedule[kPrxFailureSlots]{};
FailureEffects g_failureEffects{};
FailureOptions g_failureOptions{};
FailureModelState g_failureModel{};
EngineMalfunctionUnit g_engineMalfunctions[2]{};
EngineMalfunctionState g_engineMalfunction{};
