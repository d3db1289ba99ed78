// A flight-control frame in flight-ready conditions: the simulation running
// past its start window, every bus powered, both hydraulic systems at
// 3000 psi, AC power, level attitude (1 g), the trim sliders at mid.
#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/tables/table_groups.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

class FlightControlTest : public testing::Test {
protected:
    static constexpr double kDt = 0.0625;

    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        BuildFcsTables();
        g_simState.simOn = 1.0;
        g_simState.dt = kDt;
        g_simState.zuluTime = 1000.0;
        g_fcsState.fcsStartTimer = 10.0;
        for (int i = 0; i < 5; ++i) g_prxData.busPower[i] = 1.0;
        Hydraulics(3000.0, 3000.0);
        g_electrical.acPowerAvailable = 1.0;
        g_prxData.trimSlider[0] = 0.5;
        g_prxData.trimSlider[1] = 0.5;
    }
    void TearDown() override {
        FreeFcsTables();
        ResetModel();
    }

    static void Hydraulics(double utilityPsi, double flightControlPsi) {
        g_engines[0].hydraulicPressurePsi = utilityPsi;
        g_engines[1].hydraulicPressurePsi = flightControlPsi;
    }
    static void LVar(int index, double value) { Fake().lvarsByIndex[index] = value; }
    static void Input(int id, double value) { Fake().customInputs[id] = value; }
    static void OnGround() {
        g_simState.onGround = 1.0;
        Fake().simVars["A:GEAR ANIMATION POSITION:0, number"] = 1.0;
    }

    // n frames of dt, the simulation clock advancing with them.
    static void Frames(int n, double dt = kDt) {
        for (int i = 0; i < n; ++i) {
            g_simState.dt = dt;
            FlightControlFrame();
            g_simState.zuluTime += dt;
        }
    }

    // The last value written as "set L#N", "set L:NAME", "set light N" or "def N".
    static double Last(const std::string& what) {
        const auto& calls = Fake().calls;
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->what == what) return it->value;
        ADD_FAILURE() << "never written: " << what;
        return std::numeric_limits<double>::quiet_NaN();
    }
};
