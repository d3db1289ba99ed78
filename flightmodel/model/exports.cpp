// The six exports of ZR5B_mod. The module stays "not started" until its
// binding of the systems module and its tables are in place: every frame
// is then a no-op, as for a module whose start failed.
#include "interface/mod_exports.h"
#include "interface/prx_data_block.h"

namespace {
PrxDataBlock prxData{};  // zero at load, alive until unload
}

int DLLStart() { return 1; }

int DLLStop() { return 0; }

int GetPRXDATAAddress(void** out) {
    if (out) *out = &prxData;
    return 0;
}

int SimFrameCallback(double) { return 0; }

int PauseCallback(bool) { return 0; }

int View(std::uint8_t) { return 0; }
