// The sub-steps of one failure frame, run by FailureFrame in this order, and
// the values they share within the frame. Systems are indexed by their slot
// in the data block (PrxFailureSlot).
#pragma once

#include <cstdint>

#include "interface/prx_data_block.h"

// One system's settings as this frame takes them.
struct FailureSetting {
    double mode;   // _DMG_OPT; 1 for a failure request of the systems module
    double timeS;  // _DMG_TIME in seconds; 0 minutes stands for 100,000,000 s
    double level;  // _DMG_LVL
};

struct FailureFrameValues {
    double realism;  // REALISM, r
    double birdsOn;  // BIRDS, or 0 while the engines' start-up timer is below 19 s
    double factor;   // the realism factor F = 10^clamp(8r - 4, -4, 4)
    FailureSetting settings[kPrxFailureSlots];
};

// Random numbers: rand() is 0..32767; Reseed seeds it with the calendar time.
void Reseed();
// rand() % n for n >= 1 (64 bits, so n may exceed the draw's range).
std::int64_t DrawBelow(std::int64_t n);
// floor((rand() % 101 + 50) / 100): 1 for remainders 50 to 100.
double Coin();
// floor((rand() % 101) / 100): 1 only for a remainder of 100.
double RareCoin();

// 1: every failure cleared while the simulation is off, in the partner
// add-on's crash limbo, or one frame after a failed system's mode was lowered.
void RunFullReset();
// 2, 3: the realism, the option flags and the 33 per-system settings.
FailureFrameValues ReadFailureSettings();
// 6: whole seconds of the simulation clock since the previous frame.
void CountWholeSeconds();
// 7: the per-second draws of the rate-driven failures.
void DrawFailureRates();
// 9, 10: failure requests from the systems module; repair by a lowered mode.
void TakeFailureRequests(FailureFrameValues& f);
void CheckForRepair(const FailureFrameValues& f);
// 12: one system's schedule; a failure sets its level (for the engines, runs
// an engine failure tree).
void ScheduleFailure(int slot, const FailureFrameValues& f);
double HighThreshold(int slot, double factor);
double LowThreshold(int slot, double factor);
// The engine failure trees: 1 low, 2 high; rare coins for mode 2 with a
// high damage level setting.
void RunEngineTree(int tree, bool rareCoins);
// 13, 14: a system's damage effects for its level (1 low, 2 high), once.
void ApplyFailureEffects(int slot);
void ApplyAirframeEffects(double level);
void ApplyLandingGearEffects(double level);
void ApplyStabilatorEffects(double level);
void ApplyAileronEffects(double level);
void ApplyRudderEffects(double level);
void ApplyFlapEffects(double level);
void ApplySpeedBrakeEffects(double level);
void ApplyEngineAccessoryEffects(double level);
void ApplyHydraulicEffects(double level);
void ApplyFlightControlSystemEffects(double level);
void ApplyElectricalEffects(double level);
// 14, FLP: the scheduled flap failure and flap damage at over-speed.
void RunFlapFailure(const FailureFrameValues& f);
// 16: bird strikes, then icing.
void RunBirdStrikes(const FailureFrameValues& f);
void RunIcing();
// 17: the published levels. The engines' level sums their accessory
// failure, engine damages and nozzle failures, 0..2.
double EngineFailureLevel();
void PublishFailureLevels();
