// The system events and simulator events the dispatcher handles itself:
// "Sound" and the all-lights toggle.
#include <gtest/gtest.h>

#include "tests/systems/core/systems_host.h"

namespace {

using DispatchedEvents = systems_test::SystemsTest;

// Sound on: no attenuation. Sound off: the Ambient attenuation that the
// initial cockpit state of the first frame read (no audio.cfg: 100 percent).
TEST_F(DispatchedEvents, SoundSetsTheFlightModelsAttenuation) {
    host().Frame();
    double attenuation = -1.0;
    for (bool on : {true, false}) {
        ASSERT_TRUE(host().Set("B:soundAttenuation", 0.7));
        host().Sound(on);
        host().Frame();
        ASSERT_TRUE(host().Read("B:soundAttenuation", &attenuation));
        EXPECT_EQ(attenuation, on ? 0.0 : -0.0004433196009383522) << (on ? "on" : "off");
    }
}

// The toggle sets all six cockpit light knobs to 50, then back to 0, each
// written to its L:var in the fixed order; the simulator never applies it.
TEST_F(DispatchedEvents, AllLightsToggleSetsTheSixKnobsInTheirOrder) {
    host().Frame();  // the initial cockpit state's writes
    simhost::NamedVariables& named = host().impl().named;
    named.EnableWriteLog(true);
    for (double level : {50.0, 0.0, 50.0}) {
        named.ClearWriteLog();
        host().SimEvent("ALL_LIGHTS_TOGGLE", 0);
        host().Frame();
        std::vector<std::pair<std::string, double>> writes;
        // The knobs' own L:vars; the lighting levels the frame publishes from them are not the toggle's.
        for (const auto& w : named.WriteLog())
            if (w.name.find("_LTS_KN") != std::string::npos) writes.emplace_back(w.name, w.value);
        EXPECT_EQ(writes, (std::vector<std::pair<std::string, double>>{{"CONS_LTS_KN", level},
                                                                       {"INST_LTS_KN", level},
                                                                       {"FLOOD_LTS_KN", level},
                                                                       {"CONS_LTS_KN_R", level},
                                                                       {"INST_LTS_KN_R", level},
                                                                       {"FLOOD_LTS_KN_R", level}}));
    }
    EXPECT_TRUE(systems_test::KeyEventValues(host(), 70176).empty());
}

}  // namespace
