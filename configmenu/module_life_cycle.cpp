#include "configmenu/module_life_cycle.h"

// The menu entry, the settings variables and their file come with the
// configuration window.
void PrxcmModuleInit() {}

void PrxcmModuleDeinit() {}
