// The systems module asks for a failure by writing -1.0 into a system's
// slot of the data block: for this frame the system's mode is 1 with its
// failure time already passed. Lowering the mode of a failed system repairs
// every failure in the next frame.
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "interface/sentinels.h"

namespace {

constexpr double kBeyondAnyFailureTimeS = 101000000.0;

// The engines count as failed while any of their failures shows in their
// published level, not only their accessory level, so that lowering their
// mode repairs an engine damage or a failed nozzle as well.
double FailedLevel(int slot) { return slot == kPrxPw ? EngineFailureLevel() : g_failureSchedule[slot].level; }

}  // namespace

void TakeFailureRequests(FailureFrameValues& f) {
    for (int slot = 0; slot < kPrxFailureSlots; ++slot) {
        if (g_prxData.failureState[slot] != sentinel::kFailureRequest) continue;
        f.settings[slot].mode = 1.0;
        g_failureSchedule[slot].countedTime = kBeyondAnyFailureTimeS;
    }
}

void CheckForRepair(const FailureFrameValues& f) {
    double requested = 0.0;
    for (int slot = 0; slot < kPrxFailureSlots; ++slot)
        if (f.settings[slot].mode < g_failureSchedule[slot].previousMode && FailedLevel(slot) > 0.0)
            requested = 1.0;
    g_failureModel.resetRequested = requested;
}
