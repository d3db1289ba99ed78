// The faces of the lights. The caution panels' lenses glow amber, their
// warnings (FIRE, CANOPY) red, each with its legend; the gear and flight-
// control lamps are green discs, the amber lamps amber discs; the AOA
// indexer shows a red chevron pointing down (slow), a green circle (on
// speed) and an amber chevron pointing up (fast); the compass card is lit
// warm white, the gear handle red, the TACAN bars are solid red.
#include "tools/lightmap/light_faces.h"

namespace lightmap {
namespace {

constexpr Colour kAmber{255, 176, 32};
constexpr Colour kRed{255, 48, 32};
constexpr Colour kGreen{64, 255, 96};
constexpr Colour kWarmWhite{255, 236, 200};

constexpr LightFace Caution(const char* legend) { return {Face::Legend, kAmber, legend}; }
constexpr LightFace Warning(const char* legend) { return {Face::Legend, kRed, legend}; }
constexpr LightFace GreenLamp() { return {Face::Disc, kGreen, nullptr}; }
constexpr LightFace AmberLamp() { return {Face::Disc, kAmber, nullptr}; }

// 0 to 19 the front cockpit; the rear's 20 to 39 are the same, 20 on.
constexpr LightFace kCockpitFaces[20] = {
    Caution("LEFT GENERATOR"),
    Caution("RIGHT GENERATOR"),
    Caution("UTILITY HYDRAULIC"),
    Caution("FLIGHT HYDRAULIC"),
    Caution("LEFT FUEL PRESS"),
    Caution("RIGHT FUEL PRESS"),
    Caution("ENG ANTI-ICE ON"),
    Caution("OXYGEN"),
    Caution("FUEL LOW"),
    Caution("XMFR RECT OUT"),
    Caution("MASTER\nCAUTION"),
    Warning("FIRE"),
    Warning("FIRE"),
    Warning("CANOPY"),
    GreenLamp(),
    GreenLamp(),
    GreenLamp(),
    {Face::ChevronDown, kRed, nullptr},
    {Face::Ring, kGreen, nullptr},
    {Face::ChevronUp, kAmber, nullptr},
};

// 40 to 53.
constexpr LightFace kOtherFaces[14] = {
    AmberLamp(),
    AmberLamp(),
    AmberLamp(),
    {Face::Disc, kGreen, "MKR"},
    GreenLamp(),
    GreenLamp(),
    {Face::Disc, kGreen, "MKR"},
    {Face::Glow, kWarmWhite, nullptr},
    {Face::Glow, kRed, nullptr},
    Caution("DIRECT\nGYRO\nCOMPASS"),
    {Face::Legend, kGreen, "REPLY"},
    {Face::Legend, kGreen, "TEST"},
    {Face::Bar, kRed, nullptr},
    {Face::Bar, kRed, nullptr},
};

}  // namespace

const LightFace& FaceOf(int light) {
    if (light < 40) return kCockpitFaces[light % 20];
    return kOtherFaces[light - 40];
}

}  // namespace lightmap
