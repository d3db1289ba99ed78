// The parts of the compressor-stall step of the engine frame, in the order
// RunStallsAndFlameOuts runs them. Each runs both engines.
#pragma once

#include "flightmodel/model/engines/engine_parts.h"

// The two stall boundaries, the intake's incidence with the instability it
// gives each engine, and the afterburners' light-offs.
void RunIntakeIncidence(const EngineFrameValues& f);
// Fast lever movements close to the stall boundary.
void RunThrottleInstability(const EngineFrameValues& f);
// The locked stall at low speed and high incidence, and its recovery.
void RunLockedCompressorStall();
// Pop stalls: their draw and onset, the bangs that may flame the engine
// out, and the speed they cost.
void RunPopStalls(const EngineFrameValues& f);
