// The module-wide record of the sound model. It has one instance for the life
// of the module (sound_records.cpp), zero at load unless its initial values
// say otherwise.
#pragma once

// What the sound step hands to the engines for the next frame.
struct SoundFeedback {
    double stallVariantChange[2];  // above 0: a new compressor bang of that engine
};

extern SoundFeedback g_soundFeedback;
