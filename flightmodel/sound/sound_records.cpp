// The one instance of the sound model's module-wide record.
#include "flightmodel/sound/sound_records.h"

SoundFeedback g_soundFeedback{};
