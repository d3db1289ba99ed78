// An engine frame on the runway at sea level on a standard day, past the
// first seconds of the flight: both engines stopped, the DC and AC buses
// powered, both run switches on, the fuel shutoff valves open and 100
// gallons in each tank.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/tables/table_groups.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

class EngineStartTest : public testing::Test {
protected:
    static constexpr double kDt = 0.0625;
    static constexpr int kLeftFuelCut = 47, kRightFuelCut = 49, kLeftBoost = 139, kGroundAirCart = 267;

    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        Fake().namedReadBack = true;
        BuildEngineTables();
        SimState& s = g_simState;
        s.simOn = s.onGround = 1.0;
        s.dt = kDt;
        s.zuluTime = 1000.25;
        g_airData.ambientTempK = 288.15;
        g_airData.ramAirTempC = 15.0;
        g_airData.ambientPressurePa = 101325.0;
        for (double& bus : g_prxData.busPower) bus = 1.0;
        g_electrical.acPowerAvailable = 1.0;
        g_engineStart.engineStartupTimer = 20.0;
        Fake().customInputs[7] = Fake().customInputs[8] = 1.0;
        Fake().lvarsByIndex[kLeftFuelCut] = Fake().lvarsByIndex[kRightFuelCut] = 1.0;
        Fake().simVars["A:FUEL TANK LEFT AUX QUANTITY, gallons"] = 100.0;
        Fake().simVars["A:FUEL TANK RIGHT AUX QUANTITY, gallons"] = 100.0;
        for (int engine = 1; engine <= 2; ++engine) Engine(engine, 0.0, false);
        for (EngineState& e : g_engines) e.oilPressureOffset = 1.0;  // drawn: no more draws in the frames
    }
    void TearDown() override {
        FreeEngineTables();
        ResetModel();
    }

    // The simulator's engine: its corrected N2 and whether it burns.
    static void Engine(int engine, double correctedN2, bool burning) {
        const std::string n = std::to_string(engine);
        Fake().simVars["A:TURB ENG CORRECTED N2:" + n + ", percent"] = correctedN2;
        Fake().simVars["A:GENERAL ENG COMBUSTION:" + n + ", bool"] = burning ? 1.0 : 0.0;
    }
    static void Mixture(int engine, double percent) {
        Fake().simVars["A:GENERAL ENG MIXTURE LEVER POSITION:" + std::to_string(engine) + ", percent"] =
            percent;
    }
    // The next frames, the clock advancing with them.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Fake().calls.clear();
            EngineFrame();
            g_simState.zuluTime += g_simState.dt;
        }
    }
    // The last value written in the last frame under "set L:NAME", "set L#N", "set custom N", "def N".
    static double Written(const std::string& what) { return Fake().Written(what); }
    static bool WasWritten(const std::string& what) { return Fake().Wrote(what); }
};
