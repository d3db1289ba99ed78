// The camera and the canopies, read at the start of every sound frame in
// this order, and the terms that every channel law shares: how far the
// listener is from the aircraft, which canopy is at the listener, where the
// engines sit in the stereo field, and how much the user's ambient volume
// lowers every sound.
#include <cmath>

#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/model/helpers/numeric_helpers.h"
#include "flightmodel/sound/sound_parts.h"

namespace {

constexpr double kRearCanopyFromM = 1.0;  // |Z| from the reference point
constexpr double kCanopyOpenAbovePct = 1.0;
constexpr double kLeftEngineDeg = -130.0;
constexpr double kRightEngineDeg = 130.0;
constexpr double kPanPerDeg = 111.11111111111111;

}  // namespace

SoundInputs ReadSoundInputs() {
    SoundInputs in{};
    in.z = CallGetSimVarValue('L', "CAMERA OFFSET BODY Z", "meters");
    in.x = CallGetSimVarValue('L', "CAMERA OFFSET BODY X", "meters");
    in.y = CallGetSimVarValue('L', "CAMERA OFFSET BODY Y", "meters");
    in.inside = CallGetSimVarValue('L', "VC_ON", "bool");
    in.azDeg = CallGetSimVarValue('L', "CAMERA LOOK BODY AZ", "degrees");
    in.canopyOpenFront = CallGetSimVarValue('A', "EXIT OPEN:0", "percent");
    in.canopyOpenRear = CallGetSimVarValue('A', "EXIT OPEN:1", "percent");
    return in;
}

// No wrap into -180..180: a direction beyond the tail folds back toward it.
double StereoPan(double thetaDeg, double azDeg, double inside) {
    double a = thetaDeg - azDeg;
    if (a > 90.0) a = 180.0 - a;
    if (a < -90.0) a = -180.0 - a;
    a = Clamp(a, -90.0, 90.0);
    return ((a - 90.0) * kPanPerDeg + 10000.0) * inside;
}

SoundTerms FormSoundTerms(const SoundInputs& in, double soundAttenuation) {
    SoundTerms t{};
    t.inside = in.inside;
    // The eye at the reference point is still a millimetre away.
    const double z = in.x == 0.0 && in.y == 0.0 && in.z == 0.0 ? 0.001 : in.z;
    t.distanceM = std::sqrt(in.x * in.x + in.y * in.y + z * z);
    t.distanceTerm = std::fabs(0.125 * t.distanceM * t.distanceM);
    t.soundAttenuation = std::isfinite(soundAttenuation) ? soundAttenuation : 0.0;
    t.attenuationOffset = 4000.0 * t.soundAttenuation;
    const double fromReference = std::fabs(in.z);
    t.canopyAtListener = fromReference < kRearCanopyFromM ? in.canopyOpenFront : in.canopyOpenRear;
    t.canopyOpenAtListener = (in.canopyOpenFront > kCanopyOpenAbovePct && fromReference < kRearCanopyFromM) ||
                             (in.canopyOpenRear > kCanopyOpenAbovePct && fromReference >= kRearCanopyFromM);
    t.panLeft = StereoPan(kLeftEngineDeg, in.azDeg, in.inside);
    t.panRight = StereoPan(kRightEngineDeg, in.azDeg, in.inside);
    return t;
}
