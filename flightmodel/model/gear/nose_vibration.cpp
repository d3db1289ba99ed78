// The nose gear shakes on the ground: a sine of random wavelength (5 to 9 m)
// and amplitude, redrawn once per second at a zero crossing, whose
// frequency follows the ground speed. It pitches the aircraft while the
// nose strut is compressed, from walking pace on, unless a leg collapsed.
// The visual model's shake scale a_nose goes with it.
#include <cmath>

#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/gear/gear_parts.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "platform/crt.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kNewtonsPerPound = 0.4536 * 9.806;

// 100 over the amplitude; before the first draw, and for a drawn amplitude
// of 0, there is no amplitude to scale by and the ratio is 1.
double AmplitudeRatio(double amplitude) { return amplitude != 0.0 ? 100.0 / amplitude : 1.0; }

}  // namespace

void RunNoseVibration() {
    LandingGearState& g = g_landingGear;
    const SimState& s = g_simState;
    const double gs = g_airData.groundSpeedMps;
    if (NewSecond() && std::fabs(std::sin(kTwoPi * g.noseVibrationFrequency * s.zuluTime)) < 0.01 &&
        s.totalWeightKg * 9.806 > 0.0) {
        g.vibrationWavelength = crt::rand() % 5 + 5;
        g.noseVibrationAmplitude = (crt::rand() % 1000 - 500) * 5 + 1250;
    }
    g.noseVibrationFrequency = gs / Clamp(g.vibrationWavelength, 1.0, 10.0);
    const double force = InterpolateLinear(g.noseKeyframe, 110.0, 120.0, 0.0, g.noseVibrationAmplitude) *
                         InterpolateLinear(gs, 1.0, 7.0, 0.0, 1.0) * kNewtonsPerPound *
                         std::sin(kTwoPi * g.noseVibrationFrequency * s.zuluTime);
    g.gearPitchMoment = s.onGround == 1.0 && 0.6125 * gs * gs > 0.1 && !AnyGearLegCollapsed() ? force : 0.0;
    g.gearRollMoment = 0.0;

    CallSetLVarValue("vg", "enum", gs);
    const double ratio = AmplitudeRatio(g.noseVibrationAmplitude);
    CallSetLVarValue(
        "a_nose", "enum",
        InterpolateLinear(gs, 1.0, 10.0, ratio, 1.0) * InterpolateLinear(gs, 20.0, 100.0, 1.0, ratio));
}
