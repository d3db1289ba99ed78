// A module without an ImportTable, as the flight model is built: it draws
// from its own copy of the generator.
#include "platform/crt.h"

extern "C" __attribute__((visibility("default"))) int ProbeRand() { return crt::rand(); }
