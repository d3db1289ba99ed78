#include "systems/cockpit/instruments/instrument_keys.h"

// The keys turn the HSIs once the instruments are in place.
void CourseKeyDown() {}
void CourseKeyUp() {}
void HeadingBugKeyUp() {}
void HeadingBugKeyDown() {}
