// The fifth step: centre of gravity and moments of inertia, which the
// dynamics use in the next frame.
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/frame_steps.h"
#include "flightmodel/model/frame/sys_calls.h"

namespace {

constexpr double kMeanChordM = 2.356;
// Unit "enum" reads the simulator's default unit, slug ft2; this makes kg m2.
constexpr double kSlugFt2ToKgM2 = 1.35581795;

double Inertia(const char* name) { return CallGetSimVarValue('A', name, "enum") * kSlugFt2ToKgM2; }

}  // namespace

void ReadMassProperties() {
    MassProperties& m = g_massProperties;
    m.cgFraction = CallGetSimVarValue('A', "CG PERCENT", "Percent over 100");
    m.cgOffsetM = (25.0 - m.cgFraction * 100.0) / 100.0 * kMeanChordM;
    m.Ixx = Inertia("TOTAL WEIGHT ROLL MOI");
    m.Iyy = Inertia("TOTAL WEIGHT PITCH MOI");
    m.Izz = Inertia("TOTAL WEIGHT YAW MOI");
    m.Ixz = Inertia("TOTAL WEIGHT CROSS COUPLED MOI");
}
