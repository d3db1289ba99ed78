#include "systems/core/input_bindings.h"

// Called at module start and every frame; the controllers are polled once
// the bindings exist.
void PollInput(double) {}

void ReleaseInputDevices() {}
