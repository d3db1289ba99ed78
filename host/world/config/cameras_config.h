// The simulator-wide camera definitions (cameras.cfg in the user's roaming
// application-data folder), which every aircraft shares; an aircraft's own
// cameras are in its aircraft.cfg. The host installs its built-in file
// unless the scenario's [roaming_files] gives one at this path (compared
// without regard to case, as the simulator would open it).
#pragma once

namespace simhost {

// Relative to the roaming application-data folder.
constexpr const char* kCamerasConfigPath = "Lockheed Martin/Prepar3D v4/cameras.cfg";
// The built-in text: a 2-D cockpit view ("Cockpit") and three outside views.
extern const char* const kDefaultCamerasConfig;

}  // namespace simhost
