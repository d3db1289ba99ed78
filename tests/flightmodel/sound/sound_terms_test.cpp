/*
 * Checks the sound figures that FormSoundTerms derives from one set of inputs and an attenuation:
 * distance, canopy at the listener, volume offset and engine pans. Each case builds its inputs
 * with Camera, overrides the few fields it is about, and compares the returned struct. No state
 * passes between the cases. StereoPan, the angle-to-pan step, is also tested directly at its
 * quarter turns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "flightmodel/sound/sound_parts.h"

namespace {

// Value-initialising the struct gives the fields a test leaves alone, such as the canopies, a
// defined value rather than garbage.
SoundInputs Camera(double x, double y, double z, double inside) {
    SoundInputs in{};
    in.x = x;
    in.y = y;
    in.z = z;
    in.inside = inside;
    return in;
}

TEST(SoundTerms, TheEyeInTheCockpitIsAMillimetreFromTheAircraft) {
    const SoundTerms t = FormSoundTerms(Camera(0.0, 0.0, 0.0, 1.0), 0.0);
    // All coordinates are zero here, yet the distance must not be: the term is 0.001² / 8 =
    // 0.000000125.
    EXPECT_DOUBLE_EQ(t.distanceM, 0.001);
    EXPECT_DOUBLE_EQ(t.distanceTerm, 0.000000125);
}

TEST(SoundTerms, TheDistanceTermGrowsWithTheSquareOfTheDistance) {
    struct Case {
        double x, y, z, distance, term;
    };
    // The term is distance² / 8: (0, 60, 80) is 100 m away, and 100² / 8 = 1250. Negative
    // coordinates give the same result as positive ones.
    for (const Case& c : {Case{10.0, 0.0, 0.0, 10.0, 12.5}, Case{0.0, 60.0, 80.0, 100.0, 1250.0},
                          Case{0.0, 0.0, -100.0, 100.0, 1250.0}, Case{-3.0, -4.0, 0.0, 5.0, 3.125}}) {
        const SoundTerms t = FormSoundTerms(Camera(c.x, c.y, c.z, 0.0), 0.0);
        EXPECT_DOUBLE_EQ(t.distanceM, c.distance) << c.x << " " << c.y << " " << c.z;
        EXPECT_DOUBLE_EQ(t.distanceTerm, c.term) << c.x << " " << c.y << " " << c.z;
    }
    // About 283 m away the outside-view laws reach silence.
    EXPECT_LT(FormSoundTerms(Camera(282.0, 0.0, 0.0, 0.0), 0.0).distanceTerm, 10000.0);
    // 282² / 8 = 9940.5 and 283² / 8 = 10011.125, so the two checks bracket the limit of 10000.
    EXPECT_GT(FormSoundTerms(Camera(283.0, 0.0, 0.0, 0.0), 0.0).distanceTerm, 10000.0);
}

TEST(SoundTerms, TheCanopyAtTheListenerIsTheFrontOneWithinAMetreOfTheReferencePoint) {
    struct Case {
        double z, front, rear, canopy;
        bool open;
    };
    // The metre is exclusive: 0.99 still takes the front canopy, 1.0 already the rear. Open means
    // strictly more than 1, so 1.0 counts as closed and 1.5 as open.
    for (const Case& c : {Case{0.0, 100.0, 0.0, 100.0, true}, Case{0.99, 100.0, 0.0, 100.0, true},
                          Case{-0.99, 100.0, 0.0, 100.0, true}, Case{1.0, 100.0, 0.0, 0.0, false},
                          Case{-1.0, 0.0, 50.0, 50.0, true}, Case{-5.0, 0.0, 50.0, 50.0, true},
                          Case{0.0, 0.0, 50.0, 0.0, false}, Case{0.0, 1.0, 0.0, 1.0, false},
                          Case{2.0, 0.0, 1.5, 1.5, true}}) {
        SoundInputs in = Camera(0.0, 0.0, c.z, 1.0);
        in.canopyOpenFront = c.front;
        in.canopyOpenRear = c.rear;
        const SoundTerms t = FormSoundTerms(in, 0.0);
        EXPECT_EQ(t.canopyAtListener, c.canopy) << "z " << c.z;
        EXPECT_EQ(t.canopyOpenAtListener, c.open) << "z " << c.z;
    }
}

TEST(SoundTerms, TheAttenuationLowersEveryVolumeBy4000TimesItself) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double attenuation, used, offset;
    };
    // A non-finite attenuation counts as none, so it cannot spread into the volumes.
    for (const Case& c : {Case{0.0, 0.0, 0.0}, Case{0.5, 0.5, 2000.0}, Case{1.0, 1.0, 4000.0},
                          Case{nan, 0.0, 0.0}, Case{inf, 0.0, 0.0}, Case{-inf, 0.0, 0.0}}) {
        const SoundTerms t = FormSoundTerms(Camera(0.0, 0.0, 0.0, 1.0), c.attenuation);
        EXPECT_EQ(t.soundAttenuation, c.used) << c.attenuation;
        EXPECT_EQ(t.attenuationOffset, c.offset) << c.attenuation;
    }
}

struct PanCase {
    double azDeg, left, right;
};

// GoogleTest finds this through the parameter's namespace and names a failing case by its azimuth.
std::ostream& operator<<(std::ostream& os, const PanCase& c) { return os << "az " << c.azDeg; }

class EnginePans : public testing::TestWithParam<PanCase> {};

// The look direction moves the engines (at -130 and +130 degrees) across
// the stereo field; it is not wrapped, so a source behind folds back.
TEST_P(EnginePans, FollowTheLookDirectionInsideTheCockpit) {
    SoundInputs in = Camera(0.0, 0.0, 0.0, 1.0);
    in.azDeg = GetParam().azDeg;
    const SoundTerms inside = FormSoundTerms(in, 0.0);
    EXPECT_NEAR(inside.panLeft, GetParam().left, 0.005);
    EXPECT_NEAR(inside.panRight, GetParam().right, 0.005);
    // Only this flag changes, so the zero pans below come from being outside, not from the angle.
    in.inside = 0.0;
    const SoundTerms outside = FormSoundTerms(in, 0.0);
    EXPECT_EQ(outside.panLeft, 0.0);
    EXPECT_EQ(outside.panRight, 0.0);
}

// Looking ahead, the right engine at 130 folds to 180 - 130 = 50 degrees, and 50 / 90 * 10000 =
// 5555.56. The rows for 170 and -170 are not mirror images, so both are needed. The values are
// rounded to two decimals, hence the tolerance of 0.005.
INSTANTIATE_TEST_SUITE_P(Azimuths, EnginePans,
                         testing::Values(PanCase{0.0, -5555.56, 5555.56}, PanCase{90.0, 4444.44, 4444.44},
                                         PanCase{-90.0, -4444.44, -4444.44},
                                         PanCase{170.0, 10000.0, -4444.44},
                                         PanCase{-170.0, 4444.44, -6666.67},
                                         PanCase{-40.0, -10000.0, 1111.11}));

TEST(StereoPan, IsCentredStraightAheadAndFullAtNinetyDegrees) {
    EXPECT_NEAR(StereoPan(0.0, 0.0, 1.0), 0.0, 1e-9);
    EXPECT_NEAR(StereoPan(90.0, 0.0, 1.0), 10000.0, 1e-9);
    EXPECT_NEAR(StereoPan(-90.0, 0.0, 1.0), -10000.0, 1e-9);
    EXPECT_NEAR(StereoPan(180.0, 0.0, 1.0), 0.0, 1e-9);  // behind folds to straight ahead
}

}  // namespace
