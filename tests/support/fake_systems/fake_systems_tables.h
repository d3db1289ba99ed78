// The fixed lists the fake systems module works from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kLVarCount = 289;
extern const char* const kLVarNames[kLVarCount];

// One entry of a SimConnect data definition through which the flight model
// writes simulation variables (definitions 100 to 287).
struct DataEntry {
    std::uint32_t definition;
    std::string variable;  // with ":n" for an indexed variable
    const char* unit;
};
// In definition order; a definition with two entries lists both, in order.
std::vector<DataEntry> WritableDataDefinitions();
