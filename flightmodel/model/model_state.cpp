// The one instance of each module-wide record of the flight model.
#include "flightmodel/model/model_records.h"
#include "interface/prx_data_block.h"

// Gives the shared records of the flight model their storage for the life of the module. The empty
// braces make plain numeric members without a default of their own start at zero.
SysExportTable g_sysExports{};
ModuleShell g_shell{};
SimState g_simState{};
MassProperties g_massProperties{};
BodyState g_bodyState{};
FlightDynamicsState g_dynamics{};
FlightControlOutputs g_flightControls{};
LandingGearState g_landingGear{};
AirDataState g_airData{};
ElectricalOutputs g_electrical{};
ElectricalOxygenState g_electricalOxygen{};
PrxDataBlock g_prxData{};
FlightControlState g_fcsState{};
// One element for each engine, so only indices 0 and 1 are valid.
EngineState g_engines[2]{};
EngineModelState g_engineModel{};
SoundFeedback g_soundFeedback{};
EngineStartState g_engineStart{};
CautionPanelState g_cautionPanel{};
HealthFactors g_healthFactors{};
FailureSchedule g_failureSchedule[kPrxFailureSlots]{};
FailureEffects g_failureEffects{};
FailureOptions g_failureOptions{};
AirDataComputer g_airDataComputer{};
