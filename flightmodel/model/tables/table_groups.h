// The four groups of tables. DLLStart builds them in this order and DLLStop
// frees them in the same order; each free destroys its group's tables and
// sets their pointers to null, so freeing twice is harmless.
#pragma once

void BuildEngineTables();
void FreeEngineTables();
void BuildAeroTables();
void FreeAeroTables();
void BuildFcsTables();
void FreeFcsTables();
void BuildAirDataTables();
void FreeAirDataTables();
