// The one record that ZR5B_mod and ZT_ZR5B_SYS share in memory. ZR5B_mod owns
// the only instance (static, zero at load); offsets never move.
#pragma once

#include <cstddef>
#include <cstdint>

// Failure states in block order (the exchange order of the outside tools differs).
enum PrxFailureSlot : int {
    kPrxAirframe = 0,
    kPrxHtail = 1,
    kPrxAil = 2,
    kPrxRud = 3,
    kPrxFlp = 4,
    kPrxAb = 5,
    kPrxLg = 6,
    kPrxHyd = 7,
    kPrxPw = 8,
    kPrxSas = 9,
    kPrxElec = 10,
    kPrxFailureSlots = 11,
};

struct PrxDataBlock {
    double busPower[8];               // 0: bus power factors 0..1
    double calibratedAirspeedKt;      // 64
    std::uint8_t reserved72[24];
    double altitudeFt;                // 96
    std::uint8_t reserved104[32];
    double engineRpm[2];              // 136: indicated engine speed, percent
    std::uint8_t reserved152[80];
    std::int32_t engineWorkInt[18];   // 232: the engine step's own working state
    std::uint8_t engineWorkByte[2];   // 304
    std::uint8_t reserved306[54];
    double trimSlider[2];             // 360: trim-slider settings 0..1
    std::uint8_t reserved376[48];
    double soundAttenuation;          // 424: 0..1
    std::uint8_t reserved432[88];
    double initAirspeedKt;            // 520
    double initMode;                  // 528: 0 none, 1..3 airborne start
    std::uint8_t reserved536[8];
    double failureState[kPrxFailureSlots];  // 544: 0, 1, 2, or -1.0 as a request
    std::uint8_t reserved632[32];
};

static_assert(sizeof(PrxDataBlock) == 664);
static_assert(offsetof(PrxDataBlock, busPower) == 0);
static_assert(offsetof(PrxDataBlock, calibratedAirspeedKt) == 64);
static_assert(offsetof(PrxDataBlock, altitudeFt) == 96);
static_assert(offsetof(PrxDataBlock, engineRpm) == 136);
static_assert(offsetof(PrxDataBlock, engineWorkInt) == 232);
static_assert(offsetof(PrxDataBlock, engineWorkByte) == 304);
static_assert(offsetof(PrxDataBlock, trimSlider) == 360);
static_assert(offsetof(PrxDataBlock, soundAttenuation) == 424);
static_assert(offsetof(PrxDataBlock, initAirspeedKt) == 520);
static_assert(offsetof(PrxDataBlock, initMode) == 528);
static_assert(offsetof(PrxDataBlock, failureState) == 544);
static_assert(offsetof(PrxDataBlock, failureState) + 8 * kPrxRud == 568);
static_assert(offsetof(PrxDataBlock, failureState) + 8 * kPrxElec == 624);
