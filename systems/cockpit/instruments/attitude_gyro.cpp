// The attitude gyro that drives both ADIs: it spins up with power, erects
// towards the attitude its accelerations give and, erected, follows the
// aircraft with a slow drift towards level. Without power it spins down and
// the display freezes.
#include <cmath>
#include <initializer_list>

#include "systems/cockpit/instruments/instrument_steps.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr double kGravity = 9.80663513904;  // m/s^2
constexpr double kFastErectDegPerMinute = 16.0;
constexpr double kErectDegPerMinute = 1.0;  // also the erected gyro's drift
constexpr double kErectionBand = 0.5;       // degrees; within it the rate is proportional
constexpr double kErectedWithin = 0.25;     // degrees
constexpr double kSpunUpBelow = 1.0;        // degrees

void FlagAllOff() {
    for (const lvar::Index v : {lvar::ADI_OFF, lvar::ADI_OFF_R, lvar::ADI_CRS_WARN, lvar::ADI_CRS_WARN_R,
                                lvar::ADI_GS_WARN, lvar::ADI_GS_WARN_R})
        WriteLVar(v, 1.0);
}

// The attitude the accelerations give (specific force plus the velocity
// change in body axes). The first update after power-on has no time step:
// the velocity change then counts as none.
void ReferenceAttitude(InstrumentState& in, double dt, double& pitch, double& bank) {
    const double v[3] = {ReadAVar(avar::VELOCITY_BODY_X, unit::MetersPerSecond),
                         ReadAVar(avar::VELOCITY_BODY_Y, unit::MetersPerSecond),
                         ReadAVar(avar::VELOCITY_BODY_Z, unit::MetersPerSecond)};
    const double p = ReadAVar(avar::PLANE_PITCH_DEGREES, unit::Radians);
    const double b = ReadAVar(avar::PLANE_BANK_DEGREES, unit::Radians);
    double rate[3] = {};
    if (dt != 0.0)
        for (int i = 0; i < 3; ++i) rate[i] = (v[i] - in.previousVelocity[i]) / dt;
    double* a = in.referenceAcceleration;
    a[0] = rate[0] + kGravity * std::sin(b);
    a[1] = rate[1] + kGravity * std::cos(std::sqrt(p * p + b * b));
    a[2] = rate[2] + kGravity * std::sin(p);
    for (int i = 0; i < 3; ++i) in.previousVelocity[i] = v[i];
    pitch = std::atan2(a[2], a[1]) * kDegreesPerRadian;
    bank = std::atan2(a[0], a[1]) * kDegreesPerRadian;
}

// Towards 0 by step: subtracted at 0 and above, added below.
void FastErect(double& value, double step) { value += value >= 0.0 ? -step : step; }

// Towards 0 by step; exactly 0 stays.
void Drift(double& value, double step) {
    if (value > 0.0)
        value -= step;
    else if (value < 0.0)
        value += step;
}

// Erection: at a constant rate outside the band, proportional inside it.
void Erect(double& value, double difference, double dt) {
    value += std::fabs(difference) > kErectionBand ? dt / 60.0 : 2.0 * difference * dt / 60.0;
}

void RunStateMachine(InstrumentState& in, double dt, double referencePitch, double referenceBank) {
    if (in.gyroState == kGyroSpinningUp) {
        in.displayedPitch -= in.displayedPitch * dt;
        in.displayedBank -= in.displayedBank * dt;
        if (in.displayedPitch < kSpunUpBelow && in.displayedBank < kSpunUpBelow) in.gyroState = kGyroErecting;
    }
    if (in.gyroState == kGyroErecting) {
        const double dp = referencePitch - in.displayedPitch;
        const double db = referenceBank - in.displayedBank;
        Erect(in.displayedPitch, dp, dt);
        Erect(in.displayedBank, db, dt);
        if (dp < kErectedWithin && db < kErectedWithin) in.gyroState = kGyroErected;
    }
    if (in.gyroState == kGyroErected) {
        // The record keeps the previous pitch negated.
        in.displayedPitch += -(in.pitch + in.previousNegatedPitch);
        in.displayedBank += in.bank - in.previousBank;
        Drift(in.displayedPitch, kErectDegPerMinute * dt / 60.0);
        Drift(in.displayedBank, kErectDegPerMinute * dt / 60.0);
    }
}

}  // namespace

void UpdateAttitudeGyro(double now) {
    InstrumentState& in = g_instruments;
    if (!AttitudeSystemPowered()) {
        in.gyroState = kGyroSpinningUp;
        FlagAllOff();
    } else {
        const double dt = now - in.lastUpdateTime;
        double referencePitch = 0.0;
        double referenceBank = 0.0;
        ReferenceAttitude(in, dt, referencePitch, referenceBank);
        if (in.fastErect != 0) {
            FastErect(in.displayedPitch, kFastErectDegPerMinute * dt / 60.0);
            FastErect(in.displayedBank, kFastErectDegPerMinute * dt / 60.0);
        }
        RunStateMachine(in, dt, referencePitch, referenceBank);
        const double off = in.gyroState == kGyroErected ? 0.0 : 1.0;
        WriteLVar(lvar::ADI_OFF, off);
        WriteLVar(lvar::ADI_OFF_R, off);
    }
    WriteLVar(lvar::ADI_BANK, in.displayedBank);
    WriteLVar(lvar::ADI_BANK_R, in.displayedBank);
    WriteLVar(lvar::ADI_PITCH, in.pitchTrim[0] + in.displayedPitch);
    WriteLVar(lvar::ADI_PITCH_R, in.pitchTrim[1] + in.displayedPitch);
}
