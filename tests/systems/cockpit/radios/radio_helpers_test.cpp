// The radios' shared helpers: great-circle geometry, BCD and the Morse
// ident's WAV image.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "systems/cockpit/radios/bcd.h"
#include "systems/cockpit/radios/morse_ident.h"
#include "systems/cockpit/radios/nav_geometry.h"
#include "tests/systems/cockpit/radios/radio_doubles.h"

namespace {

using radio_test::g_world;

// Radians in one degree. The geometry functions take their angles in radians, whatever unit they
// return.
constexpr double kDegree = 0.017453292519943295;

// Copied with memcpy because a field in a byte buffer need not be aligned. The bytes are taken in
// the machine's order, which on a little-endian machine is that of a WAV. Nothing checks the
// length: the buffer must hold at + 4 bytes.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
}

std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    std::uint16_t v;
    std::memcpy(&v, b.data() + at, 2);
    return v;
}

// Samples follow the 44 header bytes, 4 bytes a frame, the two channels interleaved. Frame 1 of
// channel 1 lies at 44 + 4 + 2 = byte 50.
std::int16_t Sample(const std::vector<std::uint8_t>& wav, std::size_t frame, int channel) {
    std::int16_t v;
    std::memcpy(&v, wav.data() + 44 + frame * 4 + channel * 2, 2);
    return v;
}

// Makes the ident in a fresh world, so the last memory sound is the one just made and the debug
// trace holds this creation alone. Returns a copy of the image, which outlives the next Reset().
std::vector<std::uint8_t> MorseWav(const char* ident) {
    radio_test::Reset();
    soundkit::Sound* sound = nullptr;
    CreateMorseSound(ident, &sound);
    EXPECT_NE(sound, nullptr);
    const auto made = radio_test::MemorySounds();
    return made.empty() ? std::vector<std::uint8_t>{} : made.back()->image;
}

// Whether the unit (0-based) of the image holds tone.
bool ToneIn(const std::vector<std::uint8_t>& wav, std::size_t unit) {
    // The whole unit is searched because the sine starts at 0: the first sample of a tone unit is
    // zero too.
    for (std::size_t f = unit * kMorseUnitFrames; f < (unit + 1) * kMorseUnitFrames; ++f)
        if (Sample(wav, f, 0) != 0) return true;
    return false;
}

// Turns the image into one character a unit, 1 for tone and 0 for silence. With 141120 bytes of
// samples that is 35280 frames, or 8 units of 4410.
std::string Units(const std::vector<std::uint8_t>& wav) {
    std::string out;
    const std::size_t units = (wav.size() - 44) / 4 / kMorseUnitFrames;
    for (std::size_t u = 0; u < units; ++u) out += ToneIn(wav, u) ? '1' : '0';
    return out;
}

TEST(NavGeometry, BearingsRunClockwiseFromNorthAndAcrossTheAntimeridian) {
    EXPECT_NEAR(InitialBearingDeg(0.0, 0.0, 0.0, 0.01), 90.0, 1e-5);
    EXPECT_NEAR(InitialBearingDeg(0.0, 0.01, 0.0, 0.0), 270.0, 1e-5);
    // From 3.1 to -3.1 radians of longitude the short way is 0.083 radians east across the
    // antimeridian, so the bearing is 90 and not 270.
    EXPECT_NEAR(InitialBearingDeg(0.0, 3.1, 0.0, -3.1), 90.0, 1e-4);
    EXPECT_NEAR(InitialBearingDeg(0.0, -3.1, 0.0, 3.1), 270.0, 1e-4);
    EXPECT_NEAR(InitialBearingRad(0.0, 0.0, 0.01, 0.0), 0.0, 1e-12);
    EXPECT_NEAR(InitialBearingRad(0.01, 0.0, 0.0, 0.0), 3.1415926535897931, 1e-12);
    // One point has no bearing to itself; what counts is a number within the compass range.
    const double deg = InitialBearingDeg(0.1, 0.1, 0.1, 0.1);
    EXPECT_GE(deg, 0.0);
    EXPECT_LT(deg, 360.0);
}

TEST(NavGeometry, DistancesOnTheNavigationSphere) {
    EXPECT_NEAR(GreatCircleDistanceNm(0.0, 0.0, kDegree, 0.0), 3437.746826171875 * kDegree, 1e-9);
    EXPECT_NEAR(GreatCircleDistanceNm(0.0, 0.0, kDegree, 0.0), 60.000001, 1e-6);
    // Straight up 1852 m is one nautical mile; over the ground the chord.
    EXPECT_NEAR(SlantRangeNm(0.8, -2.1, 0.0, 0.8, -2.1, 1852.0), 1.0, 1e-9);
    const double c = CentralAngleRad(0.8, -2.1, 0.81, -2.1);
    // The chord, not the arc: for 0.01 radians the two differ by about 0.00014 NM, well above the
    // tolerance.
    EXPECT_NEAR(SlantRangeNm(0.8, -2.1, 0.0, 0.81, -2.1, 0.0), 2.0 * kEarthRadiusNm * std::sin(c / 2.0),
                1e-6);
}

// Rounding carries the haversine term of nearly antipodal points past 1,
// and the slant range's square of one point below 0: both stay in their domain.
TEST(NavGeometry, NearlyAntipodalAndCoincidentPointsGiveNumbers) {
    for (double lat : {0.5, 0.3, 1.1, -0.7, 0.123456789}) {
        const double angle = CentralAngleRad(lat, 0.3, -lat, 0.3 + 3.14159265358979323846);
        EXPECT_FALSE(std::isnan(angle)) << lat;
        EXPECT_NEAR(angle, 3.14159265358979323846, 1e-6) << lat;
    }
    for (double lat : {0.5, 0.3, 1.1, -0.7, 0.123456789}) {
        const double d = SlantRangeNm(lat, 1.0, 1000.0, lat, 1.0, 1000.0);
        EXPECT_FALSE(std::isnan(d)) << lat;
        EXPECT_NEAR(d, 0.0, 1e-6) << lat;
    }
}

TEST(Bcd, FourBitsADecimalDigit) {
    EXPECT_EQ(ToBcd(0), 0u);
    // The hexadecimal literals show the decimal digits, one in each four bits, so six digits take
    // 24 bits.
    EXPECT_EQ(ToBcd(7), 7u);
    EXPECT_EQ(ToBcd(1200), 0x1200u);
    EXPECT_EQ(ToBcd(10810), 0x10810u);
    EXPECT_EQ(ToBcd(121150), 0x121150u);
}

TEST(MorseIdent, TheHeaderOfAPcmStereoWav) {
    const std::vector<std::uint8_t> wav = MorseWav("E");
    // A dot is 1 unit of tone, 1 of gap, 2 more after the character and 4 at the end: 8 units x
    // 4410 frames x 4 bytes. Asserted, since the reads below need the header.
    ASSERT_EQ(wav.size(), 44u + 141120u);
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out its own first 8 bytes: 44 + 141120 - 8.
    EXPECT_EQ(U32(wav, 4), 141156u);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(U32(wav, 16), 16u);
    EXPECT_EQ(U16(wav, 20), 1u);
    EXPECT_EQ(U16(wav, 22), 2u);
    EXPECT_EQ(U32(wav, 24), 44100u);
    EXPECT_EQ(U32(wav, 28), 176400u);
    EXPECT_EQ(U16(wav, 32), 4u);
    EXPECT_EQ(U16(wav, 34), 16u);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(U32(wav, 40), 141120u);
    EXPECT_EQ(g_world.debugTrace, (std::vector<std::string>{"Morse Create\n", "Morse Created\n"}));
}

// A 1350 Hz sine of amplitude 27851.95, truncated, the phase starting again
// in every unit; both channels alike.
TEST(MorseIdent, ToneUnitsAreTheTruncatedSine) {
    const std::vector<std::uint8_t> wav = MorseWav("T");  // one dash: 3 units of tone
    for (std::size_t unit = 0; unit < 3; ++unit) {
        // A unit is 0.1 s, in which 1350 Hz makes 135 whole cycles, so starting the phase again
        // joins without a jump. Frames 0 and 4409 are the unit's two ends.
        for (std::size_t i : {0u, 1u, 7u, 100u, 4409u}) {
            const auto expected = static_cast<std::int16_t>(
                std::trunc(std::sin(static_cast<double>(i) / 44100.0 * 6.283185307 * 1350.0) * 27851.95));
            EXPECT_EQ(Sample(wav, unit * kMorseUnitFrames + i, 0), expected) << unit << " " << i;
            EXPECT_EQ(Sample(wav, unit * kMorseUnitFrames + i, 1), expected) << unit << " " << i;
        }
    }
    EXPECT_EQ(Sample(wav, 1, 0), 5324);  // sin(0.19234) x 27851.95
}

TEST(MorseIdent, ElementsCharactersAndTheFinalSilence) {
    // A dot is 1 and a dash 111, each followed by one 0; a character adds 00 and the file ends
    // with 0000. "A" is thus 10, 1110, 00, 0000.
    struct Case {
        const char* ident;
        const char* units;
    } cases[] = {
        {"", "0000"},
        {"E", "10000000"},
        {"A", "101110000000"},
        {"a", "101110000000"},
        {"ET", "10001110000000"},
        {"E T", "1000001110000000"},  // the blank adds its 2 units of gap
        {"5", "1010101010000000"},
        {"0", "11101110111011101110000000"},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> wav = MorseWav(c.ident);
        EXPECT_EQ(Units(wav), c.units) << '"' << c.ident << '"';
        EXPECT_EQ(U32(wav, 40), std::strlen(c.units) * kMorseUnitFrames * 4) << '"' << c.ident << '"';
    }
    EXPECT_EQ(U32(MorseWav(""), 40), 70560u);
}

}  // namespace
