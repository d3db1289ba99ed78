#include "systems/core/input_bindings.h"

// Called at module start and every frame; the controllers are polled once
// the bindings exist.
void PollInput(double) {}

void ReleaseInputDevices() {}

// Called on OPEN; declares nothing until the binding files are read.
void MapInputEvents() {}

void ProcessBoundCommands(double) {}
