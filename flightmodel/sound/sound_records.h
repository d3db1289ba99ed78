// The module-wide records of the sound model. Each record has one instance
// for the life of the module (sound_records.cpp), zero at load unless its
// initial values say otherwise. Engines are left, right; wheels and legs
// nose, left, right.
#pragma once

// What the sound step hands to the engines for the next frame.
struct SoundFeedback {
    double stallVariantChange[2];  // above 0: a new compressor bang of that engine
};

// The sound model's own values between frames, and the canopies that the
// advisories read later in the same frame. A frame ended by the silence
// rule changes none of them but the canopies, so the comparisons with the
// previous values span the silent frames.
struct SoundState {
    double canopyOpenFront;  // percent, 0 closed
    double canopyOpenRear;
    // The engine sounds.
    double previousCombustion[2];
    double stallVariant[2];  // 0, 1 or 2, the last drawn; kept when a stall ends
    double previousStallVariant[2];
    double stallSoundLatch[2];  // 1 from a stall's first frame until its sounds end
    // The landing-gear sounds.
    double previousWheelRpm[3];
    double touchdownLatch[3];  // 1 after the wheel's touchdown sound until the next lift-off
    double previousOnGround;
    double previousCollapsed[3];
    // The oxygen breathing.
    double breathingCrossfadeS;  // 0..3
    double timeAbove7gS;
};

extern SoundFeedback g_soundFeedback;
extern SoundState g_soundState;
