// The stand-in simulator's own shared cameras. "Cockpit" is the 2-D panel
// view: its window title makes it a cockpit view, and as a simulator-wide
// camera it sits at the aircraft's default eyepoint. The outside views
// place the eye by the scripted camera's offset from the reference point.
#include "host/world/config/cameras_config.h"

namespace simhost {

const char* const kDefaultCamerasConfig = R"(; Simulator-wide cameras of the simulator host.

[CameraDefinition.001]
Title = Cockpit
Origin = Cockpit

[CameraDefinition.002]
Title = Chase
Origin = Center

[CameraDefinition.003]
Title = Tower
Origin = Tower

[CameraDefinition.004]
Title = Top-Down
Origin = Center
)";

}  // namespace simhost
