// The cockpit's positional control click sounds.
#pragma once

// Module start, last step: the click sounds through the PDK sound service.
void CreateControlSounds();
// Module stop: every click sound released and cleared.
void ReleaseControlSounds();
