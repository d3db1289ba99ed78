// What the systems module declares to the simulator when its connection
// opens: the system events, the Add-ons menu, and DefineSimConnectData with
// its steps (data definitions, client-data areas, flight-control events,
// keyboard keys).
#pragma once

void SubscribeSystemEvents();
void AddAddonMenu();
void DefineSimConnectData();

void DefineDataDefinitions();
void DefineSquawkBoxArea();
void MapFlightControlEvents();
void MapKeyboardKeys();
void DefineQdrxArea();
void DefinePrxQdrxArea();
