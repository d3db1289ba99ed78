// Module start and stop of ZT_ZR5B_PRXCM.
#pragma once

void PrxcmModuleInit();
void PrxcmModuleDeinit();
