// One classical fourth-order Runge-Kutta step of the six equations of
// motion, all components advanced together at each stage.
#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/aerodynamics/equations_of_motion.h"

namespace {

// The six derivatives at a state, evaluated in this order over the
// coefficient build-ups made once for the stage.
BodyState Rates(const BodyState& y, const FrameConditions& frame) {
    const StageCoefficients c = StageCoefficientsAt(y, frame);
    BodyState k{};
    k.u = AxialForceRate(y, c);
    k.v = SideForceRate(y, c);
    k.w = NormalForceRate(y, c);
    k.p = RollMomentRate(y, c);
    k.q = PitchMomentRate(y, c);
    k.r = YawMomentRate(y, c);
    return k;
}

// y + h k
BodyState Advance(const BodyState& y, double h, const BodyState& k) {
    return {y.u + h * k.u, y.v + h * k.v, y.w + h * k.w, y.p + h * k.p, y.q + h * k.q, y.r + h * k.r};
}

double Combine(double y, double h, double k1, double k2, double k3, double k4) {
    return y + h / 6.0 * (k1 + 2.0 * k2 + 2.0 * k3 + k4);
}

}  // namespace

Rk4Result Rk4Step(const BodyState& y, double h, const FrameConditions& frame) {
    const BodyState k1 = Rates(y, frame);
    const BodyState k2 = Rates(Advance(y, h / 2.0, k1), frame);
    const BodyState k3 = Rates(Advance(y, h / 2.0, k2), frame);
    const BodyState k4 = Rates(Advance(y, h, k3), frame);
    Rk4Result out{};
    out.state = {Combine(y.u, h, k1.u, k2.u, k3.u, k4.u), Combine(y.v, h, k1.v, k2.v, k3.v, k4.v),
                 Combine(y.w, h, k1.w, k2.w, k3.w, k4.w), Combine(y.p, h, k1.p, k2.p, k3.p, k4.p),
                 Combine(y.q, h, k1.q, k2.q, k3.q, k4.q), Combine(y.r, h, k1.r, k2.r, k3.r, k4.r)};
    out.rates = k1;
    return out;
}
