// The one instance of each module-wide record of the sound model.
#include "flightmodel/sound/sound_records.h"

SoundFeedback g_soundFeedback{};
SoundState g_soundState{};
