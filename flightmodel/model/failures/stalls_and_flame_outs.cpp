// Compressor stalls: the locked stall at low speed and high incidence, and
// pop stalls from abrupt throttle movements, high incidence or an
// afterburner lit outside its envelope, whose bangs may flame the engine
// out. The flame-out rules of the start logic follow in the same frame.
#include "flightmodel/model/engines/engine_parts.h"
#include "flightmodel/model/failures/malfunction_parts.h"

void RunStallsAndFlameOuts(const EngineFrameValues& f) {
    RunIntakeIncidence(f);
    RunThrottleInstability(f);
    RunLockedCompressorStall();
    RunPopStalls(f);
}
