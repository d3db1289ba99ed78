// The engine texts of the realistic engine model, in their order, each
// followed by its re-arm test: fuel pooling in an engine that does not
// light, the oil supply running dry under negative g, lost lubrication,
// the afterburner beyond its envelope, compressor instability (one latch
// for its two causes) and a stalled compressor.
#include "flightmodel/model/caution/advisory_parts.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"

namespace {

// Exact compare: a combustion value between 0 and 1 counts as not burning.
bool Burns(const EngineState& e) { return e.combustion == 1.0; }

// The instability texts keep their own time, so a text that takes the shared time does not delay
// the re-arm of latch 39.
void TakeInstabilityTime() { g_advisories.instabilityTime = g_simState.zuluTime; }

double SecondsSinceInstability() {
    return ZuluSecondsSince(g_simState.zuluTime, g_advisories.instabilityTime);
}

// The gap between the two thresholds keeps the text from repeating: flooding that falls from 3 to
// 1 and rises again stays silent, as only exactly 0 re-arms it. An engine with any damage gets no
// text.
void Flooding(int latch, const EngineState& e, double damage, const char* text) {
    AdvisoryOnce(latch, e.flooding > 2.5 && damage == 0.0, text, 5);
    RearmAdvisory(latch, e.flooding == 0.0);
}

// A pop stall above 65 %, or a locked stall, which needs more than idle.
void CompressorStalled(int latch, const EngineState& e, const char* popStalled, const char* locked) {
    // The speed limit applies to the pop stall alone; a locked stall counts at any speed while the
    // engine burns.
    const bool stalled = Burns(e) && ((e.popStall > 0.0 && e.engineSpeed > 65.0) || e.compressorStall > 0.0);
    // With both kinds present the locked text wins. The time is taken before the re-arm test
    // below, which would otherwise measure from an older text and could free the latch at once.
    if (AdvisoryOnce(latch, stalled, e.compressorStall == 0.0 ? popStalled : locked, 5))
        TakeSharedAdvisoryTime();
    // The stall need not have ended, so a lasting one is reported again; any other text that takes
    // the shared time starts the 10 s over.
    RearmAdvisory(latch, SecondsSinceSharedAdvisory() > 10.0);
}

}  // namespace

void SendEngineAdvisories() {
    const EngineState& left = g_engines[0];
    const EngineState& right = g_engines[1];
    const double* latch = g_advisories.latches;
    const FailureEffects& fx = g_failureEffects;
    Flooding(33, left, fx.leftEngineDamage,
             "Left engine combustion chamber flooding...hot-start and engine fire risk...abort start");
    Flooding(34, right, fx.rightEngineDamage,
             "Right engine combustion chamber flooding...hot-start and engine fire risk...abort start");

    const double oil = g_engineModel.oilSupply;
    // A narrow band, not a lower limit: a supply of 0.10 shows the text, 0.05 does not.
    if (AdvisoryOnce(35, oil > 0.09 && oil < 0.11, "Oil supply interrupted...recover +g flight", 5))
        TakeSharedAdvisoryTime();
    RearmAdvisory(35, SecondsSinceSharedAdvisory() > 10.0);

    // One engine's lubrication text at a time, the left one first.
    AdvisoryOnce(36, left.lubricationLoss > 0.0 && latch[37] == 0.0,
                 "Left engine lubrication lost...shaft bearings degrading...reduce RPMs (engine shutdown "
                 "recommended)",
                 10);
    RearmAdvisory(36, left.lubricationLoss == 0.0);
    // Reads the live latch, so when both engines lose lubrication in one frame the left text, just
    // latched, holds this one back until the left loss is 0 again.
    AdvisoryOnce(37, right.lubricationLoss > 0.0 && latch[36] == 0.0,
                 "Right engine lubrication lost...shaft bearings degrading...reduce RPMs (engine shutdown "
                 "recommended)",
                 10);
    RearmAdvisory(37, right.lubricationLoss == 0.0);

    if (AdvisoryOnce(38,
                     g_simState.onGround == 0.0 && g_engineModel.afterburnerBoundaryRisk > 5.0 &&
                         (Burns(left) || Burns(right)),
                     "Afterburner operating envelope exceeded...reduce altitude...increase airspeed", 10))
        TakeSharedAdvisoryTime();
    RearmAdvisory(38, SecondsSinceSharedAdvisory() > 60.0);

    const auto incidence = [](const EngineState& e) {
        return Burns(e) && e.incidenceInstability > 2.0 && e.engineSpeed > 75.0;
    };
    if (AdvisoryOnce(39, incidence(left) || incidence(right),
                     "Engines compressor instability...reduce AoA...reduce throttle", 7))
        TakeInstabilityTime();
    // Tests only this cause's values, though the latch also serves the throttle text below.
    RearmAdvisory(39, SecondsSinceInstability() > 20.0 && left.incidenceInstability == 0.0 &&
                          right.incidenceInstability == 0.0);
    const auto throttle = [](const EngineState& e) { return Burns(e) && e.throttleInstability > 2.0; };
    // Shares latch 39 with the incidence text, which runs first and so wins when both causes arise
    // in the same frame.
    if (AdvisoryOnce(39, throttle(left) || throttle(right),
                     "Engines compressor instability...apply slower throttle inputs", 7))
        TakeInstabilityTime();
    RearmAdvisory(39, SecondsSinceInstability() > 20.0 && left.throttleInstability == 0.0 &&
                          right.throttleInstability == 0.0);

    // Latches 41 and 43 are two apart because each engine has two texts, which share the lower
    // row's latch.
    CompressorStalled(41, left, "Left engine compressor stalled...reduce AoA...select Idle",
                      "Left engine compressor stalled...increase airspeed...consider engine shutdown");
    CompressorStalled(43, right, "Right engine compressor stalled...reduce AoA...select Idle",
                      "Right engine compressor stalled...increase airspeed...consider engine shutdown");
}
