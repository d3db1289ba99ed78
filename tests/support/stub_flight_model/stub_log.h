// The record a stub flight-model module keeps of every call it gets; a test
// reads it through the stub's extra export StubFlightModelLog.
#pragma once

#include <cstddef>

struct StubCall {
    const char* name;  // export name
    double argument;   // dt, the pause flag, the view flag, or 0
};

struct StubLog {
    const StubCall* calls;
    std::size_t count;
    void* prxData;  // the stub's 664-byte block
};

using StubFlightModelLogFn = StubLog (*)();
constexpr const char* kStubFlightModelLogSymbol = "StubFlightModelLog";
