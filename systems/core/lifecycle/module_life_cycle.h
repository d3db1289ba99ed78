// Module start and stop of ZT_ZR5B_SYS and the steps they are made of.
#pragma once

void ModuleInit();
void ModuleDeinit();

void RunFuelSelectorTest();
void LoadFlightModelModule();
void UnloadFlightModelModule();
void BindSimulatorFunctions();
