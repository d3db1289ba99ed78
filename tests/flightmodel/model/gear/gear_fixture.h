// A landing-gear frame on the runway: the simulation running, the gear
// handle and all three legs down with the struts at rest (keyframe 150),
// the utility hydraulics at 3000 psi, both DC buses powered, standing still
// on dry asphalt, 5000 kg.
#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/gear/gear_records.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

class GearTest : public testing::Test {
protected:
    static constexpr double kDt = 0.0625;
    static constexpr double kKt = 1.852 / 3.6;  // m/s per knot

    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        SimState& s = g_simState;
        s.simOn = s.onGround = 1.0;
        s.dt = kDt;
        s.zuluTime = 1000.25;
        s.totalWeightKg = 5000.0;
        g_engines[0].hydraulicPressurePsi = 3000.0;
        g_prxData.busPower[2] = g_prxData.busPower[4] = 1.0;
        g_airData.groundSpeedMps = 0.0;
        g_airData.ambientTempK = 288.15;
        Sim("GEAR HANDLE POSITION", "bool", 1.0);
        Sim("SURFACE TYPE", "enum", 4.0);
        Legs(1.0, 1.0, 1.0, 150.0);
    }
    void TearDown() override { ResetModel(); }

    static void Sim(const std::string& name, const char* unit, double value) {
        Fake().simVars["A:" + name + ", " + unit] = value;
    }
    // The three legs at their positions, every keyframe at one value.
    static void Legs(double nose, double left, double right, double keyframe) {
        Sim("GEAR CENTER POSITION", "Percent Over 100", nose);
        Sim("GEAR LEFT POSITION", "Percent Over 100", left);
        Sim("GEAR RIGHT POSITION", "Percent Over 100", right);
        for (int i = 0; i < 3; ++i) Sim("GEAR ANIMATION POSITION:" + std::to_string(i), "keyframe", keyframe);
    }
    // The next frames, the clock advancing with them.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Fake().calls.clear();
            LandingGearFrame();
            g_simState.zuluTime += g_simState.dt;
        }
    }
    // The last value written in the last frame under "set L:NAME", "set L#N", "set light N", "def N".
    static double Written(const std::string& what) { return Fake().Written(what); }
    static bool WasWritten(const std::string& what) { return Fake().Wrote(what); }
};
