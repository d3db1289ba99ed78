// A flight-model module that only records what the systems module asks of
// it, so the systems module's start, stop and frame can be tested alone.
// Built with STUB_WITHOUT_PRX_ADDRESS it lacks GetPRXDATAAddress.
#include <cstdint>
#include <vector>

#include "interface/export.h"
#include "interface/prx_data_block.h"
#include "stub_log.h"

namespace {
PrxDataBlock block{};
std::vector<StubCall> calls;

int Record(const char* name, double argument) {
    calls.push_back({name, argument});
    return 0;
}
}  // namespace

extern "C" {
ZR_EXPORT int DLLStart() { return Record("DLLStart", 0.0); }
ZR_EXPORT int DLLStop() { return Record("DLLStop", 0.0); }
#ifndef STUB_WITHOUT_PRX_ADDRESS
ZR_EXPORT int GetPRXDATAAddress(void** out) {
    if (out) *out = &block;
    return Record("GetPRXDATAAddress", 0.0);
}
#endif
ZR_EXPORT int SimFrameCallback(double dt) { return Record("SimFrameCallback", dt); }
ZR_EXPORT int PauseCallback(bool paused) { return Record("PauseCallback", paused ? 1.0 : 0.0); }
ZR_EXPORT int View(std::uint8_t inside) { return Record("View", inside); }
ZR_EXPORT StubLog StubFlightModelLog() { return {calls.data(), calls.size(), &block}; }
}
