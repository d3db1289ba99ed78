// A server over a fake world, with one recording client already opened and
// its OPEN delivered.
#pragma once

#include <gtest/gtest.h>

#include "fake_world.h"
#include "host/simconnect/server.h"
#include "recorder.h"

namespace simhost::testing {

using platform::kFail;
using platform::kOk;

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        sys = client.Connect(server, "ZT_ZR5B_SYS");
        server.Dispatch(true);
        client.Take();
    }

    FakeWorld world;
    SimConnectServer server{world};
    Recorder client;
    simconnect::HANDLE sys = nullptr;
};

}  // namespace simhost::testing
