#include "host/world/simmodules/eyepoint.h"

#include <gtest/gtest.h>

namespace simhost {
namespace {

// East of the antimeridian the longitude goes on from -180, never stops at +180.
TEST(Eyepoint, TheLongitudeWrapsAtTheAntimeridian) {
    EXPECT_EQ(eyepoint::LongitudeFixed(180.25), eyepoint::LongitudeFixed(-179.75));
    EXPECT_EQ(eyepoint::LongitudeFixed(-180.5), eyepoint::LongitudeFixed(179.5));
    EXPECT_EQ(eyepoint::LongitudeFixed(540.0), eyepoint::LongitudeFixed(-180.0));
    EXPECT_EQ(eyepoint::LongitudeFixed(-180.0), INT64_MIN);
    EXPECT_EQ(eyepoint::LongitudeFixed(90.0), INT64_C(1) << 62);
}

}  // namespace
}  // namespace simhost
