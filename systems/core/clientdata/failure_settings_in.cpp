// "ORVANE_PRX_QDRX" delivered: an outside tool's failure settings go to the
// settings L:vars (those the configuration menu registered; no other is
// made), a failure time given asks for that system's failure, and any
// setting given switches the realism to custom (0.1). A delivery that this
// module's own write of a failure state caused is only noted. A setting
// that is not a finite number is ignored.
#include <cmath>
#include <cstring>

#include "interface/sentinels.h"
#include "platform/gauge.h"
#include "systems/core/clientdata/client_data_exchange.h"
#include "systems/core/clientdata/failure_exchange_order.h"
#include "systems/core/lifecycle/lifecycle_records.h"

const char* const kFailureSettingNames[kFailureSettingSlots] = {
    "AIRFRAME_DMG_OPT", "AIRFRAME_DMG_LVL", "AIRFRAME_DMG_TIME", "HTAIL_DMG_OPT", "HTAIL_DMG_LVL",
    "HTAIL_DMG_TIME",   "AIL_DMG_OPT",      "AIL_DMG_LVL",       "AIL_DMG_TIME",  "AB_DMG_OPT",
    "AB_DMG_LVL",       "AB_DMG_TIME",      "RUD_DMG_OPT",       "RUD_DMG_LVL",   "RUD_DMG_TIME",
    "FLP_DMG_OPT",      "FLP_DMG_LVL",      "FLP_DMG_TIME",      "LG_DMG_OPT",    "LG_DMG_LVL",
    "LG_DMG_TIME",      "PW_DMG_OPT",       "PW_DMG_LVL",        "PW_DMG_TIME",   "HYD_DMG_OPT",
    "HYD_DMG_LVL",      "HYD_DMG_TIME",     "ELEC_DMG_OPT",      "ELEC_DMG_LVL",  "ELEC_DMG_TIME",
    "SAS_DMG_OPT",      "SAS_DMG_LVL",      "SAS_DMG_TIME",
};

namespace {

constexpr int kAirframeTimeSlot = 2;
constexpr int kTimeSetting = 2;
constexpr double kCustomRealism = 0.1;

void SetNamed(const char* name, double value) {
    gauge::set_named_variable_value(gauge::check_named_variable(name), value);
}

}  // namespace

void OnFailureSettings(const std::uint8_t* slots352) {
    double slot[kPrxQdrxSlots];
    std::memcpy(slot, slots352, sizeof slot);
    ClientDataExchange& x = g_clientData;
    std::memcpy(x.areaFailureState, slot + kFailureSettingSlots, sizeof x.areaFailureState);
    if (x.pendingFailureEchoes > 0) {
        --x.pendingFailureEchoes;
        return;
    }
    bool anySet = false;
    for (int i = 0; i < kFailureSettingSlots; ++i) {
        const int s = i / 3, k = i % 3;
        const double value = slot[i];
        if (value == sentinel::kNoChange) {
            SetNamed(kFailureSettingNames[i], 0.0);
            if (i == kAirframeTimeSlot)
                if (PrxDataBlock* prx = PrxData()) prx->failureState[kPrxAil] = 0.0;
            continue;
        }
        if (!std::isfinite(value)) continue;
        SetNamed(kFailureSettingNames[i], value);
        if (k == kTimeSetting && i != kAirframeTimeSlot) x.pendingFailureSystem = s;
        SetNamed("REALISM", kCustomRealism);
        anySet = true;
    }
    if (!anySet) SetNamed("REALISM", 0.0);
}
