// The simulator's course and heading-bug keys turn both seats' HSIs; their
// step wraps at 360 without the knobs' 1 to 360 rule.
#include "systems/cockpit/instruments/instrument_keys.h"

#include <cmath>

#include "systems/cockpit/instruments/instrument_records.h"

namespace {

void StepBoth(double (&dial)[2], double step) {
    for (double& value : dial) value = std::fmod(value + step, 360.0);
}

}  // namespace

void CourseKeyDown() { StepBoth(g_instruments.course, 359.0); }
void CourseKeyUp() { StepBoth(g_instruments.course, 1.0); }
void HeadingBugKeyUp() { StepBoth(g_instruments.headingBug, 1.0); }
void HeadingBugKeyDown() { StepBoth(g_instruments.headingBug, 359.0); }
