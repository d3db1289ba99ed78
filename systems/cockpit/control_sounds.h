// The cockpit's positional control click sounds.
#pragma once

// Module start, last step: the click sounds through the PDK sound service.
void CreateControlSounds();
// Module stop: every click sound released and cleared.
void ReleaseControlSounds();
// The one way to sound a cockpit control: slot 0 to 143, heard only when
// the eye is in the slot's seat.
void PlayControlSound(int slot);
