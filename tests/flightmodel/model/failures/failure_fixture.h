// The failure model driven frame by frame on its records, with the settings
// in the recording stand-in's named variables, a simulation clock that the
// test moves, and a calendar clock (the reseeds' source) that follows it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "interface/prx_data_block.h"
#include "platform/crt.h"
#include "tests/flightmodel/model/fake_exports.h"

class FailureModelTest : public testing::Test {
protected:
    static constexpr double kStartZulu = 1000.0;
    static constexpr std::int64_t kStartCalendar = 1780315200;

    void SetUp() override {
        ResetModel();
        InstallFakeExports();
        crt::srand(7);
        calendarStart_ = kStartCalendar;
        Calendar() = kStartCalendar;
        crt::SetTimeSource([] { return Calendar(); });
        zulu_ = kStartZulu;
    }
    void TearDown() override {
        crt::SetTimeSource(nullptr);
        ResetModel();
    }

    static std::int64_t& Calendar() {
        static std::int64_t calendar = kStartCalendar;
        return calendar;
    }
    // Another calendar start gives the reseeded decisions other outcomes.
    void StartCalendarAt(std::int64_t seconds) { calendarStart_ = Calendar() = seconds; }

    static void Setting(const std::string& name, double value) {
        Fake().simVars["L:" + name + ", enum"] = value;
    }
    static void Option(const std::string& name, double value) {
        Fake().simVars["L:" + name + ", bool"] = value;
    }
    // prefix: AIRFRAME, HTAIL, AIL, AB, RUD, FLP, LG, PW, HYD, ELEC or SAS.
    static void Schedule(const std::string& prefix, double mode, double minutes, double level) {
        Setting(prefix + "_DMG_OPT", mode);
        Setting(prefix + "_DMG_TIME", minutes);
        Setting(prefix + "_DMG_LVL", level);
    }
    // The option flags count from 19 s of the engines' start-up timer on.
    static void OptionsInForce() { g_engineStart.engineStartupTimer = 20.0; }

    // One frame at the present zulu time; the clocks then move on by dt.
    void Frame(double dt = 0.25, double simOn = 1.0) {
        g_simState.simOn = simOn;
        g_simState.dt = dt;
        g_simState.zuluTime = zulu_;
        FailureFrame();
        Fake().calls.clear();
        if (clockStopped_) return;
        zulu_ += dt;
        if (std::isfinite(zulu_))
            Calendar() = calendarStart_ + static_cast<std::int64_t>(std::floor(zulu_ - kStartZulu));
    }
    // The first frame of a flight (simulation off), then frames up to and
    // including the first one that schedules: 4 s of flight time counted
    // from the first frame, at zulu 1004.
    void StartFlight(double dt = 0.25) {
        Frame(dt, 0.0);
        for (int i = 0; i < 1000 && !(g_failureModel.flightTime > 4.0); ++i) Frame(dt);
        ASSERT_GT(g_failureModel.flightTime, 4.0) << "failures are not enabled";
    }
    void RunUntilZulu(double zulu, double dt = 0.25) {
        while (zulu_ < zulu) Frame(dt);
    }
    // From now on frames take no simulation-clock time: no whole second passes.
    void StopClock() { clockStopped_ = true; }
    double Zulu() const { return zulu_; }
    void SetZulu(double zulu) { zulu_ = zulu; }

    static double Published(int slot) { return g_prxData.failureState[slot]; }
    static void Request(int slot) { g_prxData.failureState[slot] = -1.0; }
    // Requests for these systems, then a frame: each fails in it if its mode was 1 already.
    void FailByRequest(std::initializer_list<int> slots) {
        for (int slot : slots) Request(slot);
        Frame();
    }

    // Every record back to its value at load and the clocks at their start,
    // for another case of the same test.
    void Restart(std::int64_t calendar = kStartCalendar) {
        ResetModel();
        InstallFakeExports();
        SetZulu(kStartZulu);
        StartCalendarAt(calendar);
        clockStopped_ = false;
    }

private:
    double zulu_ = kStartZulu;
    bool clockStopped_ = false;
    std::int64_t calendarStart_ = kStartCalendar;
};
