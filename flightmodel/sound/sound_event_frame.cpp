// The sound channels. The model is not in yet: the step changes nothing.
#include "flightmodel/sound/sound_steps.h"

void SoundEventFrame() {}
