/*
 * Looks up by name, once, the variables that the world models use and keeps their enums in plain
 * fields. Single variables are resolved in the initialiser list, vectors and fuel tanks in the
 * constructor body. Only enums are kept, neither values nor the SimVars object, so models pass the
 * SimVars in again whenever they read or write. The object is complete only after the whole
 * constructor has run, and its fields are meant to be read from then on.
 */
#include "host/world/vars/world_vars.h"

#include "host/world/engines/fuel.h"

namespace simhost {
namespace {

// Fills an array with the enums of one vector's components in the order x, y, z, which GetVec and
// SetVec rely on. Taking the array by reference lets the compiler supply N. There are three
// suffixes, so N must not exceed 3.
template <int N>
void Axes(const SimVars& v, const char* prefix, std::int32_t (&ids)[N]) {
    static const char* const kSuffix[] = {" X", " Y", " Z"};
    // The suffix brings its own blank, so the prefix is passed without one: "VELOCITY BODY"
    // becomes "VELOCITY BODY X", then Y and Z. The result has to match a catalogue name apart from
    // case.
    for (int i = 0; i < N; ++i) ids[i] = v.Require(std::string(prefix) + kSuffix[i]);
}

}  // namespace

// Require throws when a name is not in the catalogue, so a misspelt name stops construction here.
// With Find the field would hold -1, and later reads would quietly give 0 while writes did
// nothing. A field added to the struct needs an entry here or in the body, since a plain integer
// left out has no defined value. Each enum stands for the variable as a whole: for the ones with
// several array indexes, such as radios or payload stations, the index is chosen at the time of
// the read or write.
WorldVars::WorldVars(const SimVars& v)
    : latitude(v.Require("PLANE LATITUDE")),
      longitude(v.Require("PLANE LONGITUDE")),
      altitude(v.Require("PLANE ALTITUDE")),
      pitch(v.Require("PLANE PITCH DEGREES")),
      bank(v.Require("PLANE BANK DEGREES")),
      heading(v.Require("PLANE HEADING DEGREES TRUE")),
      structLatLonAlt(v.Require("STRUCT LATLONALT")),
      groundVelocity(v.Require("GROUND VELOCITY")),
      verticalSpeed(v.Require("VERTICAL SPEED")),
      surfaceRelativeGroundSpeed(v.Require("SURFACE RELATIVE GROUND SPEED")),
      deltaHeadingRate(v.Require("DELTA HEADING RATE")),
      gForce(v.Require("G FORCE")),
      minGForce(v.Require("MIN G FORCE")),
      maxGForce(v.Require("MAX G FORCE")),
      simOnGround(v.Require("SIM ON GROUND")),
      altAboveGround(v.Require("PLANE ALT ABOVE GROUND")),
      surfaceType(v.Require("SURFACE TYPE")),
      surfaceCondition(v.Require("SURFACE CONDITION")),
      gearHandle(v.Require("GEAR HANDLE POSITION")),
      gearPosition{v.Require("GEAR CENTER POSITION"), v.Require("GEAR LEFT POSITION"),
                   v.Require("GEAR RIGHT POSITION")},
      gearAnimation(v.Require("GEAR ANIMATION POSITION")),
      steerAnglePct(v.Require("GEAR CENTER STEER ANGLE PCT")),
      wheelRpm{v.Require("CENTER WHEEL RPM"), v.Require("LEFT WHEEL RPM"), v.Require("RIGHT WHEEL RPM")},
      brakeLeft(v.Require("BRAKE LEFT POSITION")),
      brakeRight(v.Require("BRAKE RIGHT POSITION")),
      brakeParking(v.Require("BRAKE PARKING POSITION")),
      rudderPosition(v.Require("RUDDER POSITION")),
      elevatorPosition(v.Require("ELEVATOR POSITION")),
      totalWeight(v.Require("TOTAL WEIGHT")),
      cgPercent(v.Require("CG PERCENT")),
      moi{v.Require("TOTAL WEIGHT ROLL MOI"), v.Require("TOTAL WEIGHT PITCH MOI"),
          v.Require("TOTAL WEIGHT YAW MOI"), v.Require("TOTAL WEIGHT CROSS COUPLED MOI")},
      payloadStationWeight(v.Require("PAYLOAD STATION WEIGHT")),
      fuelTotalWeight(v.Require("FUEL TOTAL QUANTITY WEIGHT")),
      dynamicPressure(v.Require("DYNAMIC PRESSURE")),
      seaLevelPressure(v.Require("SEA LEVEL PRESSURE")),
      ambientTemperature(v.Require("AMBIENT TEMPERATURE")),
      ambientPressure(v.Require("AMBIENT PRESSURE")),
      ambientDensity(v.Require("AMBIENT DENSITY")),
      pressureAltitude(v.Require("PRESSURE ALTITUDE")),
      indicatedAltitude(v.Require("INDICATED ALTITUDE")),
      kohlsmanSetting(v.Require("KOHLSMAN SETTING MB")),
      ambientWindVelocity(v.Require("AMBIENT WIND VELOCITY")),
      ambientWindDirection(v.Require("AMBIENT WIND DIRECTION")),
      airspeedTrue(v.Require("AIRSPEED TRUE")),
      airspeedIndicated(v.Require("AIRSPEED INDICATED")),
      airspeedMach(v.Require("AIRSPEED MACH")),
      incidenceAlpha(v.Require("INCIDENCE ALPHA")),
      incidenceBeta(v.Require("INCIDENCE BETA")),
      magvar(v.Require("MAGVAR")),
      headingMagnetic(v.Require("PLANE HEADING DEGREES MAGNETIC")),
      compass(v.Require("WISKEY COMPASS INDICATION DEGREES")),
      navActiveFrequency(v.Require("NAV ACTIVE FREQUENCY")),
      navObs(v.Require("NAV OBS")),
      navHasNav(v.Require("NAV HAS NAV")),
      navHasLocalizer(v.Require("NAV HAS LOCALIZER")),
      navHasDme(v.Require("NAV HAS DME")),
      navHasGlideSlope(v.Require("NAV HAS GLIDE SLOPE")),
      navGsFlag(v.Require("NAV GS FLAG")),
      navRadial(v.Require("NAV RADIAL")),
      navRadialError(v.Require("NAV RADIAL ERROR")),
      navRelativeBearing(v.Require("NAV RELATIVE BEARING TO STATION")),
      navDme(v.Require("NAV DME")),
      navToFrom(v.Require("NAV TOFROM")),
      navLocalizer(v.Require("NAV LOCALIZER")),
      navRawGlideSlope(v.Require("NAV RAW GLIDE SLOPE")),
      navGlideSlopeError(v.Require("NAV GLIDE SLOPE ERROR")),
      navGsLatLonAlt(v.Require("NAV GS LATLONALT")),
      navIdent(v.Require("NAV IDENT")),
      markerBeaconState(v.Require("MARKER BEACON STATE")),
      markerSound(v.Require("MARKER SOUND")) {
    // These arrays hold no defined values until the calls below have filled them, so nothing may
    // use them earlier in the constructor. A failed lookup throws from here just as it does in the
    // list above.
    Axes(v, "VELOCITY BODY", velocityBody);
    Axes(v, "ROTATION VELOCITY BODY", rotationVelocityBody);
    Axes(v, "VELOCITY WORLD", velocityWorld);
    Axes(v, "ACCELERATION BODY", accelerationBody);
    Axes(v, "ROTATION ACCELERATION BODY", rotationAccelerationBody);
    Axes(v, "ACCELERATION WORLD", accelerationWorld);
    Axes(v, "RELATIVE WIND VELOCITY BODY", relativeWindBody);
    Axes(v, "AIRCRAFT WIND", aircraftWind);
    // The position in fuelTank is the position in kFuelTankNames, so a tank number means the same
    // tank in both. The array has room for 11 enums, so kFuelTanks must not grow beyond that
    // unless the array grows with it.
    for (int i = 0; i < kFuelTanks; ++i) fuelTank[i] = v.Require(kFuelTankNames[i]);
}

}  // namespace simhost
