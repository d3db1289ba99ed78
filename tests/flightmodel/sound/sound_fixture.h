// A sound frame with the simulation running and nothing to hear: the eye
// in the front seat of the cockpit view looking ahead, the canopies closed,
// the engines stopped, full ambient volume. The fake systems module keeps
// what the step writes, so the step reads its own play variables back.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/sound/sound_steps.h"
#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/fake_exports.h"

class SoundTest : public testing::Test {
protected:
    static constexpr double kDt = 0.0625;

    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        Fake().namedReadBack = true;
        g_simState.simOn = 1.0;
        g_simState.dt = kDt;
        Inside(0.0);
    }
    void TearDown() override { ResetModel(); }

    static void Camera(double x, double y, double z) {
        Named("CAMERA OFFSET BODY X", "meters", x);
        Named("CAMERA OFFSET BODY Y", "meters", y);
        Named("CAMERA OFFSET BODY Z", "meters", z);
    }
    // The cockpit view, at the front seat, looking azDeg from the nose.
    static void Inside(double azDeg) {
        Camera(0.0, 0.0, 0.0);
        Named("VC_ON", "bool", 1.0);
        Named("CAMERA LOOK BODY AZ", "degrees", azDeg);
    }
    // An outside view dM to the right of the aircraft.
    static void Outside(double dM) {
        Camera(dM, 0.0, 0.0);
        Named("VC_ON", "bool", 0.0);
    }
    // The front seat looking ahead, or outside dM to the right.
    static void InsideOrOutside(bool inside, double outsideM) {
        if (inside)
            Inside(0.0);
        else
            Outside(outsideM);
    }
    static void Canopies(double front, double rear) {
        Fake().simVars["A:EXIT OPEN:0, percent"] = front;
        Fake().simVars["A:EXIT OPEN:1, percent"] = rear;
    }
    static void Attenuation(double value) { g_prxData.soundAttenuation = value; }
    static void Named(const std::string& name, const char* unit, double value) {
        Fake().simVars["L:" + name + ", " + unit] = value;
    }

    // The next frames, each on its own record of calls.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Fake().calls.clear();
            SoundEventFrame();
        }
    }
    static void Frame() { Frames(1); }

    // What the last frame wrote to a variable; a test failure when it did not.
    static double Written(const std::string& variable) { return Fake().Written("set L:" + variable); }
    static bool Wrote(const std::string& variable) { return Fake().Wrote("set L:" + variable); }
    static double Play(int channel) { return Written("XMLSND" + std::to_string(channel)); }
    static double Volume(int channel) { return Written("XMLSND" + std::to_string(channel) + "_VOL"); }
    static double Pan(int channel) { return Written("XMLSND" + std::to_string(channel) + "_PAN"); }
    static bool WrotePlay(int channel) { return Wrote("XMLSND" + std::to_string(channel)); }
    static bool WroteVolume(int channel) { return Wrote("XMLSND" + std::to_string(channel) + "_VOL"); }
};
