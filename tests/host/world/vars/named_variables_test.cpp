#include "host/world/vars/named_variables.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace simhost {
namespace {

TEST(NamedVariables, NamesMatchWithoutCaseButOtherwiseExactly) {
    NamedVariables n;
    const auto id = n.Register("FLAP_LEVER");
    EXPECT_EQ(n.Register("flap_lever"), id);
    EXPECT_EQ(n.Check("Flap_Lever"), id);
    // Blanks are part of the name.
    EXPECT_EQ(n.Check("FLAP_LEVER "), -1);
    EXPECT_NE(n.Register("BIRDS "), n.Register("BIRDS"));
}

// A module's text is remembered by its address; the same address holding
// another name later (a buffer the module fills anew) is that other name.
TEST(NamedVariables, ATextAtAnAddressSeenBeforeIsReadAgain) {
    NamedVariables n;
    char buffer[16] = "XMLSND1_VOL";
    const auto first = n.Register(static_cast<const char*>(buffer));
    EXPECT_EQ(n.Register(static_cast<const char*>(buffer)), first);
    std::snprintf(buffer, sizeof buffer, "XMLSND2_VOL");
    const auto second = n.Register(static_cast<const char*>(buffer));
    EXPECT_NE(second, first);
    EXPECT_EQ(n.Check("XMLSND2_VOL"), second);
    // Another spelling at the address is still the same variable.
    std::snprintf(buffer, sizeof buffer, "xmlsnd1_vol");
    EXPECT_EQ(n.Register(static_cast<const char*>(buffer)), first);
}

TEST(NamedVariables, IdZeroIsTheHostsOwnVariable) {
    NamedVariables n;
    EXPECT_EQ(n.Check(NamedVariables::kHostVariable), 0);
    const auto id = n.Register("GPUH");
    EXPECT_GT(id, 0);
    n.Set(0, 5.0);  // a write through an id never resolved
    EXPECT_EQ(n.Get(0), 5.0);
    EXPECT_EQ(n.Get(id), 0.0);
}

TEST(NamedVariables, UnknownIdsReadZeroAndIgnoreWrites) {
    NamedVariables n;
    EXPECT_EQ(n.Check("NEVER_REGISTERED"), -1);
    n.Set(-1, 7.0);
    n.Set(12345, 7.0);
    EXPECT_EQ(n.Get(-1), 0.0);
    EXPECT_EQ(n.Get(12345), 0.0);
    EXPECT_EQ(n.Get(n.Register("NEW_NAME")), 0.0);
}

TEST(NamedVariables, PinHoldsAgainstWritesThatAreStillLogged) {
    NamedVariables n;
    n.EnableWriteLog(true);
    const auto id = n.Register("SIM_ON");
    n.SetFrame(3);
    n.Pin(id, 1.0);
    n.Set(id, 0.0);
    EXPECT_EQ(n.Get(id), 1.0);
    n.Unpin(id);
    n.Set(id, 0.5);
    EXPECT_EQ(n.Get(id), 0.5);
    ASSERT_EQ(n.WriteLog().size(), 2u);
    EXPECT_EQ(n.WriteLog()[0].frame, 3u);
    EXPECT_EQ(n.WriteLog()[0].name, "SIM_ON");
    EXPECT_EQ(n.WriteLog()[1].value, 0.5);
}

TEST(NamedVariables, ManyNamesKeepTheirIds) {
    NamedVariables n;
    for (int i = 0; i < 2000; ++i) n.Register("V" + std::to_string(i));
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(n.Check("v" + std::to_string(i)), i + 1);
}

}  // namespace
}  // namespace simhost
