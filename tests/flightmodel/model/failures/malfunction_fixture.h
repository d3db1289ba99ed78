// The engine frame with realistic engines: both engines burning (past their
// first 4 s) at a corrected speed of 90 %, in positive g, on the runway at
// sea level unless a test flies them elsewhere.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "platform/crt.h"
#include "tests/flightmodel/model/enginestart/engine_start_fixture.h"

class MalfunctionTest : public EngineStartTest {
protected:
    void SetUp() override {
        EngineStartTest::SetUp();
        g_failureOptions.realisticEnginesOn = 1.0;
        g_flightControls.normalLoadFactor = 1.0;
        Running(90.0);
    }

    static void Running(double correctedN2) {
        for (int engine = 1; engine <= 2; ++engine) Engine(engine, correctedN2, true);
        for (EngineState& e : g_engines) e.combustionTime = 5.0;
    }
    // In the air on a standard day.
    static void Flying(double altitudeFt, double mach, double keasKt) {
        g_simState.onGround = 0.0;
        AirDataState& a = g_airData;
        a.planeAltitudeFt = altitudeFt;
        a.mach = mach;
        a.keasKt = keasKt;
        a.ambientTempK = 288.15 - 0.0065 * std::fmin(altitudeFt * 0.3048, 11000.0);
    }
    // The first seed from `from` on whose first draw passes the test; the
    // generator is left seeded with it.
    static std::uint32_t SeedWhoseFirstDraw(const std::function<bool(int)>& passes, std::uint32_t from = 1) {
        for (std::uint32_t seed = from;; ++seed) {
            crt::srand(seed);
            if (passes(crt::rand())) {
                crt::srand(seed);
                return seed;
            }
        }
    }
};
