// The first-order lag of the flight model, in bilinear form:
// y = (dt (x_prev + x) - (dt - 2 tau) y_prev) / (dt + 2 tau).
#pragma once

// A lag's previous input and output.
struct LagState {
    double input;
    double output;
};

// One step with time constant tau (> 0) over dt; returns the new output and
// keeps the input. A frame with dt = 0 leaves the output exactly as it was
// (the formula alone would round it). A non-finite input is not taken: the
// lag stays as it was, so one bad sample cannot spoil it for good.
double RunLag(LagState& lag, double input, double tau, double dt);
