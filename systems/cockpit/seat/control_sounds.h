// The cockpit's positional control click sounds.
#pragma once

#include "platform/pdk.h"
#include "systems/cockpit/seat/control_sound_table.h"

// The distance given for each of a click sound's range values.
inline constexpr float kClickSoundRange = 10000.0f;

// The click sounds made at module start. The table's positions stay in
// metres; each slot's feet are a copy, so every module start converts once.
struct CockpitSoundTable {
    pdk::ISoundService* service = nullptr;
    pdk::ISound* sound[kControlSoundSlots] = {};  // null when not made
    double positionFt[kControlSoundSlots][3] = {};
};

extern CockpitSoundTable g_cockpitSounds;

// Module start, last step: the click sounds through the PDK sound service.
void CreateControlSounds();
// Module stop: every click sound released and cleared, then the service.
void ReleaseControlSounds();
// The one way to sound a cockpit control: slot 0 to 143, heard only when
// the eye is in the slot's seat.
void PlayControlSound(int slot);
