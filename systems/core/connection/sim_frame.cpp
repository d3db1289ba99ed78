// The simulation frame (request 1): the pose, the time step, the flight
// model and the cockpit chain.
#include <cmath>

#include "systems/cockpit/radios/radio_records.h"
#include "systems/cockpit/seat/camera_seat.h"
#include "systems/core/config/config_files.h"
#include "systems/core/connection/connection_records.h"
#include "systems/core/connection/dispatch_steps.h"
#include "systems/core/controls/input_bindings.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/lifecycle/lifecycle_records.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kMetresPerFoot = 0.3048;
// A longer step is a jump of the clock (a first frame, a load, a slew), not
// flight: the flight model then takes a step of 0.
constexpr double kMaxFlightStep = 1.0;

void RefreshPose(const FrameData& f) {
    FrameState& frame = g_frame;
    frame.pose = {
        f.latitude, f.longitudeDeg * kRadiansPerDegree, f.altitudeM / kMetresPerFoot, f.pitch, f.bank,
        f.heading};
    g_navReceiver.gsLatitude = f.glideSlope.latitude;
    g_navReceiver.gsLongitude = f.glideSlope.longitude;
    g_navReceiver.gsAltitude = f.glideSlope.altitude;
    if (frame.currentRaw.latitude != 0.0 && frame.currentRaw.longitudeDeg != 0.0)
        frame.previousRaw = frame.currentRaw;
    frame.currentRaw = {f.latitude, f.longitudeDeg, f.altitudeM, f.pitch, f.bank, f.heading};
}

}  // namespace

void OnSimFrame(const FrameData& data) {
    RefreshPose(data);
    const simfn::GetElapsedSimTimeSecFn clock = g_lifeCycle.simulator.GetElapsedSimTimeSec;
    if (clock == nullptr) return;
    const double now = clock();
    // A clock that gives no time gives no step: the frame waits for a real one.
    if (!std::isfinite(now)) return;
    FrameState& frame = g_frame;
    const double dt = now - frame.lastFrameTime;

    const mod_export::SimFrameCallbackFn simFrame = g_lifeCycle.flightModel.SimFrameCallback;
    if (simFrame != nullptr) {
        ApplyInitialCockpitState();
        if (dt > kMaxFlightStep) {
            simFrame(0.0);
        } else if (dt == 0.0) {
            frame.lastFrameTime = now;
            return;
        } else {
            // A negative step (the clock set back) passes unchanged.
            RampKeyBrakes(g_controlInputs, now);
            UpdateCameraSeat();
            PollInput(0.0);
            simFrame(dt);
        }
    }
    if (dt == 0.0) {
        frame.lastFrameTime = now;
        return;
    }
    RunCockpitChain(now);
    frame.lastFrameTime = now;
}
