// The module-wide record of the client-data exchange, with the initial values of its type.
#include "systems/core/clientdata/client_data_records.h"

ClientDataExchange g_clientData{};
