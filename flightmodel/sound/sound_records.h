// The module-wide records of the sound model. Each record has one instance
// for the life of the module (sound_records.cpp), zero at load unless its
// initial values say otherwise.
#pragma once

// What the sound step hands to the engines for the next frame.
struct SoundFeedback {
    double stallVariantChange[2];  // above 0: a new compressor bang of that engine
};

// The sound model's own values between frames, and the canopies that the
// advisories read later in the same frame.
struct SoundState {
    double canopyOpenFront;  // percent, 0 closed
    double canopyOpenRear;
    double stallSoundLatch[2];  // per engine, of the compressor-stall sounds
};

extern SoundFeedback g_soundFeedback;
extern SoundState g_soundState;
