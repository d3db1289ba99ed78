// The sound step of ZR5B_mod.so in the host, through the fake systems
// module: the first frame of a flight is silent, a pause silences every
// channel and the channels without a law stay silent after it.
#include <gtest/gtest.h>

#include <string>

#include "interface/prx_data_block.h"
#include "tests/flightmodel/model/flight_model_run.h"

namespace {

std::string Volume(int channel) { return "L:XMLSND" + std::to_string(channel) + "_VOL"; }

TEST(SoundModule, TheFirstFrameOfAFlightSilencesTheFortyOneVolumesAndNothingElse) {
    FlightModelRun run;
    ASSERT_EQ(run.DLLStart(), 0);
    run.Frame();
    run.Frame();
    const auto writes = run.NamedWrites("XMLSND");
    ASSERT_EQ(writes.size(), 41u);
    for (int channel = 1; channel <= 41; ++channel) {
        EXPECT_EQ(writes[channel - 1].frame, writes[0].frame);
        EXPECT_EQ("L:" + writes[channel - 1].name, Volume(channel));
        EXPECT_EQ(run.Read(Volume(channel)), -10000.0);
    }
}

TEST(SoundModule, WithoutAmbientVolumeEveryFrameIsSilent) {
    FlightModelRun run;
    ASSERT_EQ(run.DLLStart(), 0);
    run.Block()->soundAttenuation = 1.0;
    for (int i = 0; i < 3; ++i) run.Frame();
    EXPECT_EQ(run.NamedWrites("XMLSND").size(), 3u * 41u);
}

TEST(SoundModule, AfterAPauseTheChannelsWithoutALawStaySilent) {
    FlightModelRun run;
    ASSERT_EQ(run.DLLStart(), 0);
    for (int i = 0; i < 3; ++i) run.Frame();
    ASSERT_EQ(run.PauseCallback(true), 0);
    const std::size_t atPause = run.NamedWrites("XMLSND").size();
    ASSERT_EQ(run.PauseCallback(false), 0);
    for (int i = 0; i < 3; ++i) run.Frame();
    const auto writes = run.NamedWrites("XMLSND");
    for (std::size_t i = atPause; i < writes.size(); ++i)
        for (int channel : {1, 2, 4, 32, 33})
            EXPECT_NE(writes[i].name.rfind("XMLSND" + std::to_string(channel) + "_", 0), 0u)
                << writes[i].name;
    for (int channel : {1, 2, 4, 32, 33}) EXPECT_EQ(run.Read(Volume(channel)), -10000.0);
}

}  // namespace
