/*
 * Steps a caller-held lag by averaging old and new input.
 */
#include "flightmodel/model/helpers/first_order_lag.h"

#include <cmath>

double RunLag(LagState& lag, double input, double tau, double dt) {
    if (!std::isfinite(input)) return lag.output;
    if (dt != 0.0) lag.output = (dt * (lag.input + input) - (dt - 2.0 * tau) * lag.output) / (dt + 2.0 * tau);
    // Kept even when dt is 0.
    lag.input = input;
    return lag.output;
}
