// Rate-driven failures: every whole second each system that has not failed
// yet draws a whole number from 1 to 3,608,205,601; it fails when the draw
// is at most its high threshold, at the high level when at most its low
// threshold. The thresholds are the realism factor times base values.
#include <cmath>
#include <cstdint>

#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "platform/crt.h"

namespace {

struct RateBase {
    double high, low;
};

// In slot order: AIRFRAME, HTAIL, AIL, RUD, FLP, AB, LG, HYD, PW, SAS, ELEC.
constexpr RateBase kRateBase[kPrxFailureSlots] = {{18, 9},    {343, 64}, {88, 53},  {83, 16},
                                                  {141, 12},  {41, 6},   {40, 20},  {144, 26},
                                                  {830, 300}, {420, 10}, {420, 100}};

constexpr int kDrawOrder[] = {kPrxLg,  kPrxAirframe, kPrxPw,  kPrxAil, kPrxHtail, kPrxRud,
                              kPrxFlp, kPrxAb,       kPrxHyd, kPrxSas, kPrxElec};

// The three factors are drawn in this order; their product needs 64 bits.
std::int64_t RateDraw() {
    const std::int64_t a = crt::rand() % 3601 + 1;
    const std::int64_t b = crt::rand() % 1001 + 1;
    const std::int64_t c = crt::rand() % 1001 + 1;
    return a * b * c;
}

}  // namespace

double HighThreshold(int slot, double factor) { return kRateBase[slot].high * factor; }

// The flight-control system's low threshold is a whole number.
double LowThreshold(int slot, double factor) {
    return slot == kPrxSas ? std::trunc(10.0 * factor) : kRateBase[slot].low * factor;
}

void DrawFailureRates() {
    const FailureModelState& m = g_failureModel;
    if (!(m.failuresEnabled == 1.0 && m.secondsElapsed > 0.0)) return;
    Reseed();
    for (int slot : kDrawOrder) {
        FailureSchedule& s = g_failureSchedule[slot];
        if (s.applied == 0.0) s.randomDraw = static_cast<double>(RateDraw());
    }
}
