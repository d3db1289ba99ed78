// The one instance of each module-wide record of the module shell and the frame.
#include "flightmodel/model/frame/frame_records.h"
#include "interface/prx_data_block.h"

SysExportTable g_sysExports{};
ModuleShell g_shell{};
SimState g_simState{};
MassProperties g_massProperties{};
PrxDataBlock g_prxData{};
