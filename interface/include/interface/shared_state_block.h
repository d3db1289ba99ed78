// The small record through which the systems module, its cockpit and the
// flight-model module share the flight model's data block and a few flags.
// Owned by ZT_ZR5B_SYS: zero-filled at each module start, freed at module stop.
#pragma once

#include <cstddef>
#include <cstdint>

struct PrxDataBlock;

struct SharedStateBlock {
    PrxDataBlock* prxData;        // null while ZR5B_mod is absent
    std::uint8_t paused;          // 1 while the simulation is paused
    std::uint8_t eyeInCockpit;    // 1 while the user's eye is in the cockpit view
    std::uint8_t reserved10[3];
    std::uint8_t mouseButtonHeld;   // bound command holding the left mouse button
    std::uint8_t toTrimButtonHeld;  // bound take-off trim button held
    std::uint8_t reserved15[41];
};

static_assert(sizeof(SharedStateBlock) == 56);
static_assert(offsetof(SharedStateBlock, prxData) == 0);
static_assert(offsetof(SharedStateBlock, paused) == 8);
static_assert(offsetof(SharedStateBlock, eyeInCockpit) == 9);
static_assert(offsetof(SharedStateBlock, mouseButtonHeld) == 13);
static_assert(offsetof(SharedStateBlock, toTrimButtonHeld) == 14);
