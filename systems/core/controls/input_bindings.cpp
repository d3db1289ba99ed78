#include "systems/core/controls/input_bindings.h"

#include "systems/core/controls/input_devices.h"
#include "systems/core/controls/input_records.h"

// Called at module start and every frame. The first call after the module
// is loaded creates the controllers; they are polled once the bindings
// exist.
void PollInput(double time) {
    InputState& in = g_input;
    if (in.firstCallMarker == -1.0) {
        InitDirectInput();
        in.firstCallMarker = time;
    }
}

// Called on OPEN; declares nothing until the binding files are read.
void MapInputEvents() {}

void ProcessBoundCommands(double) {}
