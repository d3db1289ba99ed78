// Where each system of the failure-state exchange lies in the data block,
// and the names of its three settings.
#pragma once

#include "interface/prx_data_block.h"
#include "systems/core/clientdata/client_data_records.h"

// The data block's slot of system s (exchange order).
constexpr int kBlockSlotOf[kFailureSystems] = {kPrxAirframe, kPrxHtail, kPrxAil, kPrxAb,  kPrxRud, kPrxFlp,
                                               kPrxLg,       kPrxPw,    kPrxHyd, kPrxElec, kPrxSas};

// The settings L:var of slot i = 3 x s + k (k: 0 mode, 1 level, 2 time).
extern const char* const kFailureSettingNames[kFailureSettingSlots];
