// The control response file on arbitrary contents: every setting read is
// one the curve can use, and every axis value it shapes stays within the
// travel.
#include <climits>
#include <cmath>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "systems/core/config/axis_config.h"
#include "systems/core/controls/input_records.h"
#include "systems/core/controls/response_curve.h"

namespace {

using fuzz_support::Check;

// The two comparisons also reject NaN, since each is false for it; the upper end 1.0 itself does
// not pass.
bool UsableNull(double n) { return n >= 0.0 && n < 1.0; }
bool UsableResponse(double r) { return std::isfinite(r) && r > -1.25; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz_support::ContentsFile file("axis_cfg", data, size);
    if (!file.Written()) return 0;
    ControlInputs inputs;
    // Pitch starts from set values and roll from the defaults of ControlInputs, so both starting
    // points must still be usable when the contents give no setting.
    inputs.pitchNull = 0.1;
    inputs.pitchResponse = 0.5;
    ReadAxisConfig(file.Path(), inputs);
    Check(UsableNull(inputs.pitchNull) && UsableNull(inputs.rollNull));
    Check(UsableResponse(inputs.pitchResponse) && UsableResponse(inputs.rollResponse));

    // Both ends of the travel, one step past each, about half travel, the steps around zero and
    // the extremes of the type.
    const std::int32_t axes[] = {INT_MIN, -16384, -16383, -8191, -1, 0, 1, 8191, 16383, 16384, INT_MAX};
    for (const std::int32_t axis : axes) {
        for (const std::int32_t shaped : {ApplyResponseCurve(axis, inputs.pitchNull, inputs.pitchResponse),
                                          ApplyResponseCurve(axis, inputs.rollNull, inputs.rollResponse)}) {
            Check(shaped >= -16383 && shaped <= 16383);
            // Zero counts with the positive side. An axis of -1 may be shaped to 0 but never to 1.
            Check(axis >= 0 ? shaped >= 0 : shaped <= 0);
        }
    }
    return 0;
}
