// Everything the module exchanges with the simulator for the life of the
// connection, declared once per OPEN in this order.
#include "systems/core/connection/connection_setup.h"
#include "systems/core/controls/input_bindings.h"

void DefineSimConnectData() {
    DefineDataDefinitions();
    DefineSquawkBoxArea();
    MapFlightControlEvents();
    MapKeyboardKeys();
    MapInputEvents();
    DefineQdrxArea();
    DefinePrxQdrxArea();
}
