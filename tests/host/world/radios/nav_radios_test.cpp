// The NAV radios and marker beacons over the scenario's stations: what a
// tuned VOR, VOR/DME, DME and ILS give at the aircraft's place, ranges and
// the localizer's sector, and the markers' cones.
#include "host/world/radios/nav_radios.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/world/simmodules/magvar.h"

namespace simhost {
namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kNm = 1852.0;

class NavRadios : public ::testing::Test {
protected:
    void SetUp() override {
        Navaid vor;
        vor.kind = NavaidKind::VorDme;
        vor.ident = "SEA";
        vor.frequencyMhz = 116.8;
        vor.latitudeDeg = 47.0;
        vor.longitudeDeg = -122.0;
        vor.elevationFt = 0.0;
        Navaid ils;
        ils.kind = NavaidKind::Ils;
        ils.ident = "ISEA";
        ils.frequencyMhz = 110.3;
        ils.latitudeDeg = 47.5;  // the localizer at the far end of a runway heading north
        ils.longitudeDeg = -122.3;
        ils.elevationFt = 100.0 / 0.3048;
        ils.courseDeg = 0.0;
        ils.glideSlopeDeg = 3.0;
        ils.glideSlopeLatitudeDeg = 47.48;
        ils.dme = true;
        navaids = {vor, ils};
    }
    void Aircraft(double latDeg, double lonDeg, double altitudeM, double headingDeg) {
        vars.Set("PLANE LATITUDE", 0, latDeg * kDegree);
        vars.Set("PLANE LONGITUDE", 0, lonDeg * kDegree);
        vars.Set("PLANE ALTITUDE", 0, altitudeM);
        vars.Set("PLANE HEADING DEGREES TRUE", 0, headingDeg * kDegree);
    }
    void Tune(int radio, double mhz) {
        vars.Set("NAV ACTIVE FREQUENCY", radio, mhz * 1e6);
        UpdateNavRadios(navaids, vars, ids);
    }
    double Deg(const char* name, int i = 2) { return vars.Get(name, i) / kDegree; }
    double Nm(const char* name, int i = 2) { return vars.Get(name, i) / kNm; }
    SimVars vars;
    const WorldVars ids{vars};
    std::vector<Navaid> navaids;
};

// 20 NM due east of the VOR, heading north: the magnetic radial 90 minus
// the variation there, the station behind the left wing.
TEST_F(NavRadios, AVorDmeGivesItsRadialBearingAndSlantRange) {
    Aircraft(47.0, -122.0 + 20.0 / (60.0 * std::cos(47.0 * kDegree)), 3048.0, 0.0);
    Tune(2, 116.8);
    EXPECT_EQ(vars.Get("NAV HAS NAV", 2), 1.0);
    EXPECT_EQ(vars.Get("NAV HAS DME", 2), 1.0);
    EXPECT_EQ(vars.Get("NAV HAS LOCALIZER", 2), 0.0);
    EXPECT_EQ(vars.GetString(vars.Require("NAV IDENT"), 2), "SEA");
    EXPECT_NEAR(Deg("NAV RADIAL"), 90.0 - MagneticVariationDeg(47.0, -122.0), 0.2);
    EXPECT_NEAR(Deg("NAV RELATIVE BEARING TO STATION"), 270.0, 0.2);
    EXPECT_NEAR(Nm("NAV DME"), std::hypot(20.0, 3048.0 / kNm), 0.05);
    vars.Set("NAV OBS", 2, Deg("NAV RADIAL") * kDegree);  // on the radial, outbound
    UpdateNavRadios(navaids, vars, ids);
    EXPECT_NEAR(Deg("NAV RADIAL ERROR"), 0.0, 1e-9);
    EXPECT_EQ(vars.Get("NAV TOFROM", 2), 2.0);
    EXPECT_EQ(vars.Get("NAV HAS NAV", 1), 0.0);  // NAV 1 is not tuned to it
}

TEST_F(NavRadios, UntunedOrOutOfRangeReadsAsNoStation) {
    Aircraft(47.0, -119.0, 3048.0, 0.0);  // about 123 NM east: in range
    Tune(2, 116.8);
    EXPECT_EQ(vars.Get("NAV HAS NAV", 2), 1.0);
    Aircraft(47.0, -118.5, 3048.0, 0.0);  // about 143 NM
    UpdateNavRadios(navaids, vars, ids);
    EXPECT_EQ(vars.Get("NAV HAS NAV", 2), 0.0);
    EXPECT_EQ(vars.Get("NAV DME", 2), 0.0);
    EXPECT_EQ(vars.GetString(vars.Require("NAV IDENT"), 2), "");
    navaids[0].rangeNm = 200.0;
    UpdateNavRadios(navaids, vars, ids);
    EXPECT_EQ(vars.Get("NAV HAS NAV", 2), 1.0);
    Tune(2, 116.85);
    EXPECT_EQ(vars.Get("NAV HAS NAV", 2), 0.0);
}

// 6 NM south of the localizer on the approach, 0.3 NM west of the course
// (left of it, flying north): a positive deviation; the glide slope from
// its own transmitter.
TEST_F(NavRadios, AnIlsGivesTheLocalizerAndTheGlideSlope) {
    const double lat = 47.5 - 6.0 / 60.0;
    const double lon = -122.3 - 0.3 / (60.0 * std::cos(lat * kDegree));
    Aircraft(lat, lon, 500.0, 0.0);
    Tune(2, 110.3);
    EXPECT_EQ(vars.Get("NAV HAS NAV", 2), 1.0);
    EXPECT_EQ(vars.Get("NAV HAS LOCALIZER", 2), 1.0);
    EXPECT_EQ(vars.Get("NAV HAS DME", 2), 1.0);
    EXPECT_EQ(vars.Get("NAV HAS GLIDE SLOPE", 2), 1.0);
    EXPECT_EQ(vars.Get("NAV GS FLAG", 2), 1.0);
    EXPECT_NEAR(Deg("NAV RADIAL ERROR"), std::atan2(0.3, 6.0) / kDegree, 0.01);
    EXPECT_NEAR(Deg("NAV RAW GLIDE SLOPE"), 3.0, 1e-9);
    EXPECT_NEAR(Deg("NAV LOCALIZER"), 0.0, 1e-9);
    const simconnect::LatLonAlt gs = vars.GetLatLonAlt(vars.Require("NAV GS LATLONALT"), 2);
    EXPECT_EQ(gs.latitude, 47.48);
    EXPECT_EQ(gs.longitude, -122.3);
    EXPECT_NEAR(gs.altitude, 100.0, 1e-9);
    const double groundM = std::hypot(4.8, 0.3) * kNm;
    EXPECT_NEAR(Deg("NAV GLIDE SLOPE ERROR"), std::atan2(400.0, groundM) / kDegree - 3.0, 0.01);
    Aircraft(lat, -122.3 + 0.1, 500.0, 0.0);  // east of the course: negative
    UpdateNavRadios(navaids, vars, ids);
    EXPECT_LT(Deg("NAV RADIAL ERROR"), 0.0);
    Aircraft(47.5 + 6.0 / 60.0, -122.3, 500.0, 180.0);  // beyond the antenna: outside the sector
    UpdateNavRadios(navaids, vars, ids);
    EXPECT_EQ(vars.Get("NAV HAS LOCALIZER", 2), 0.0);
    EXPECT_EQ(vars.Get("NAV GS FLAG", 2), 0.0);
}

TEST_F(NavRadios, ADmeAloneGivesDistanceWithoutNav) {
    navaids[0].kind = NavaidKind::Dme;
    Aircraft(47.1, -122.0, 0.0, 0.0);
    Tune(1, 116.8);
    EXPECT_EQ(vars.Get("NAV HAS NAV", 1), 0.0);
    EXPECT_EQ(vars.Get("NAV HAS DME", 1), 1.0);
    EXPECT_NEAR(Nm("NAV DME", 1), 6.0, 0.01);
}

// The cone above a marker: 40 degrees from the vertical; over two the inner one.
TEST_F(NavRadios, MarkersAreHeardInTheirCones) {
    Navaid outer;
    outer.kind = NavaidKind::Marker;
    outer.marker = MarkerKind::Outer;
    outer.latitudeDeg = 47.0;
    outer.longitudeDeg = -122.0;
    Navaid middle = outer;
    middle.marker = MarkerKind::Middle;
    middle.latitudeDeg = 47.0 + 2000.0 / 111195.0;  // 2000 m north
    navaids = {outer, middle};
    const double cone = std::tan(40.0 * kDegree) * 600.0;  // 503 m at 600 m
    struct Case {
        double northM;
        double state;
    } cases[] = {{0.0, 1.0},    {-cone + 10.0, 1.0},         {-cone - 10.0, 0.0},
                 {2000.0, 2.0}, {2000.0 + cone - 10.0, 2.0}, {2000.0 + cone + 10.0, 0.0}};
    for (const Case& c : cases) {
        Aircraft(47.0 + c.northM / 111195.0, -122.0, 600.0, 0.0);
        UpdateNavRadios(navaids, vars, ids);
        EXPECT_EQ(vars.Get("MARKER BEACON STATE"), c.state) << c.northM;
        EXPECT_EQ(vars.Get("MARKER SOUND"), c.state != 0.0 ? 1.0 : 0.0);
    }
    navaids[1].latitudeDeg = 47.0 + 300.0 / 111195.0;  // the cones overlap
    Aircraft(47.0 + 150.0 / 111195.0, -122.0, 600.0, 0.0);
    UpdateNavRadios(navaids, vars, ids);
    EXPECT_EQ(vars.Get("MARKER BEACON STATE"), 2.0);
    Aircraft(47.0, -122.0, 0.0, 0.0);  // on the ground at the beacon: under its cone
    UpdateNavRadios(navaids, vars, ids);
    EXPECT_EQ(vars.Get("MARKER BEACON STATE"), 0.0);
}

TEST_F(NavRadios, APinHoldsAgainstTheModel) {
    Aircraft(47.0, -121.0, 3048.0, 0.0);
    vars.Pin(vars.Require("MARKER BEACON STATE"), 0, 3.0);
    vars.Pin(vars.Require("NAV HAS NAV"), 2, 1.0);
    Tune(2, 108.0);
    EXPECT_EQ(vars.Get("MARKER BEACON STATE"), 3.0);
    EXPECT_EQ(vars.Get("NAV HAS NAV", 2), 1.0);
}

}  // namespace
}  // namespace simhost
