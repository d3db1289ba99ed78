// Each seat's standby attitude indicator: its own gyro follows the aircraft
// with an offset that erects slowly towards zero while powered; unpowered it
// keeps following for 540 s and then tumbles slowly; caged, it returns
// towards level. The magnetic standby compass is published with it.
#include "systems/cockpit/instruments/standby_adi.h"

#include <algorithm>
#include <cmath>

#include "systems/cockpit/instruments/instrument_steps.h"
#include "systems/core/config/general_file.h"
#include "systems/core/registry/variable_registry.h"

namespace {

constexpr double kRunDownSeconds = 540.0;  // the gyro still runs this long without power
constexpr double kErectionDeadBand = 0.1;  // degrees
constexpr double kFastErectionLimit = 7.0;
constexpr double kFastErectionRate = 0.058;  // degrees per second, offsets up to 7 degrees
constexpr double kSlowErectionRate = 0.025;  // degrees per second, larger offsets
constexpr double kTumbleRate = 0.025;        // degrees per second
constexpr double kTumbleLimit = 30.0;        // degrees
constexpr double kCagedWithin = 1.0;         // degrees
constexpr double kCageRate = 0.5;            // of the value per second
// Enough steps to bring any display (at most 180 degrees) within 1 degree at
// up to 5000 frames a second.
constexpr int kMaxCageSteps = 100000;

double TowardsZero(double value, double step) { return value > 0.0 ? value - step : value + step; }
double AwayFromZero(double value, double step) { return value > 0.0 ? value + step : value - step; }

void Erect(double& offset, double dt) {
    if (std::fabs(offset) > kErectionDeadBand && std::fabs(offset) <= kFastErectionLimit)
        offset = TowardsZero(offset, kFastErectionRate * dt);
    if (std::fabs(offset) > kFastErectionLimit) offset = TowardsZero(offset, kSlowErectionRate * dt);
}

// The cage pulls the value towards level until it is within 1 degree. Each
// step shrinks it only while 0 < dt < 4 s: at any other step, or once the
// steps run out at a tiny dt, the value is set on the 1-degree edge where
// the steps would have stopped.
double Cage(double value, double dt) {
    if (dt > 0.0 && dt < 4.0)
        for (int i = 0; i < kMaxCageSteps && std::fabs(value) > kCagedWithin; ++i)
            value -= value * kCageRate * dt;
    return std::fabs(value) > kCagedWithin ? std::copysign(kCagedWithin, value) : value;
}

void Recapture(StandbyAdiState& adi, double pitch, double bank) {
    if (adi.recapture == 0) return;
    adi.pitchOffset = adi.displayedPitch - pitch;
    adi.rollOffset = adi.displayedRoll - bank;
    adi.recapture = 0;
}

void Follow(StandbyAdiState& adi, double pitch, double bank) {
    adi.displayedPitch = adi.pitchOffset + pitch;
    adi.displayedRoll = adi.rollOffset + bank;
}

void Tumble(StandbyAdiState& adi, double dt) {
    adi.displayedRoll =
        std::clamp(AwayFromZero(adi.displayedRoll, kTumbleRate * dt), -kTumbleLimit, kTumbleLimit);
    adi.displayedPitch =
        std::clamp(AwayFromZero(adi.displayedPitch, kTumbleRate * dt), -kTumbleLimit, kTumbleLimit);
    adi.recapture = 1;
}

void WriteOutputs(const StandbyAdiState& adi, bool powered) {
    const int seat = adi.seat == 0 ? 0 : 1;
    const double pitchReference =
        ReadLVar(SeatVariable(seat, lvar::STBY_ADI_PITCHREF, lvar::STBY_ADI_PITCHREF_R));
    WriteLVar(SeatVariable(seat, lvar::STBY_ADI_PITCH, lvar::STBY_ADI_PITCH_R),
              pitchReference - adi.displayedPitch);
    WriteLVar(SeatVariable(seat, lvar::STBY_ADI_ROLL, lvar::STBY_ADI_ROLL_R), adi.displayedRoll);
    WriteLVar(SeatVariable(seat, lvar::STBY_ADI_OFF, lvar::STBY_ADI_OFF_R),
              adi.caged == 0 && powered ? 0.0 : 1.0);
    WriteLVar(lvar::MAG_COMP, ReadAVar(avar::WISKEY_COMPASS_INDICATION_DEGREES, unit::Degrees));
}

void WriteCage(const StandbyAdiState& adi) {
    WriteLVar(SeatVariable(adi.seat == 0 ? 0 : 1, lvar::STBY_ADI_CAGE, lvar::STBY_ADI_CAGE_R), adi.caged);
}

}  // namespace

void UpdateStandbyAdi(StandbyAdiState& adi, double now) {
    if (adi.lastUpdateTime == -1.0) {
        // A ready-to-fly start uncages the indicator and counts it as powered.
        if (ReadGeneralFile().readyToFly != 0) {
            adi.lastPoweredTime = now;
            adi.caged = 0;
        }
        WriteCage(adi);
        adi.lastUpdateTime = now;
    }
    const double dt = now - adi.lastUpdateTime;
    const double pitch = ReadAVar(avar::PLANE_PITCH_DEGREES, unit::Degrees);
    const double bank = ReadAVar(avar::PLANE_BANK_DEGREES, unit::Degrees);
    const bool powered = adi.power != 0.0 && g_instruments.attitudeSystemOn != 0;
    if (adi.caged != 0) {
        adi.displayedRoll = Cage(adi.displayedRoll, dt);
        adi.displayedPitch = Cage(adi.displayedPitch, dt);
        adi.recapture = 1;
        if (powered) adi.lastPoweredTime = now;
    } else if (powered) {
        Recapture(adi, pitch, bank);
        Follow(adi, pitch, bank);
        Erect(adi.pitchOffset, dt);
        Erect(adi.rollOffset, dt);
        adi.lastPoweredTime = now;
    } else if (now - adi.lastPoweredTime > kRunDownSeconds) {
        Tumble(adi, dt);
    } else {
        // The gyro still runs down: it follows without erecting.
        Recapture(adi, pitch, bank);
        Follow(adi, pitch, bank);
    }
    WriteOutputs(adi, powered);
    adi.lastUpdateTime = now;
}

void StandbyAdiCageToggle(int seat) {
    StandbyAdiState& adi = g_standbyAdi[seat == 0 ? 0 : 1];
    adi.caged = adi.caged != 0 ? 0 : 1;
    WriteCage(adi);
}
