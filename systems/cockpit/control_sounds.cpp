#include "systems/cockpit/control_sounds.h"

// The slot table and its sounds arrive with the seat and view detection.
void CreateControlSounds() {}

void ReleaseControlSounds() {}

void PlayControlSound(int) {}
