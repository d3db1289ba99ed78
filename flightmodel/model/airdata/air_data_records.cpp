// The one instance of each module-wide record of the air-data computer.
#include "flightmodel/model/airdata/air_data_records.h"

AirDataState g_airData{};
AirDataComputer g_airDataComputer{};
