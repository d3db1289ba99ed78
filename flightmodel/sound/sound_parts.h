// The parts of one sound frame and the terms that every channel law shares.
// SoundEventFrame reads the inputs, forms the terms, applies the silence
// rule and then runs the law groups in a fixed order.
#pragma once

// The camera and canopies as read at the start of the frame.
struct SoundInputs {
    double x, y, z;  // m, the camera's offset in body axes (x right, y up, z forward); 0 in the cockpit
    double inside;   // 1 in the cockpit view
    double azDeg;    // the look direction from the nose
    double canopyOpenFront, canopyOpenRear;  // percent
};

// The terms formed from them before any law runs.
struct SoundTerms {
    double inside;
    double distanceM;          // d, never 0
    double distanceTerm;       // D = 0.125 d^2, hundredths of a decibel
    double soundAttenuation;   // 0..1; not a finite number: 0
    double attenuationOffset;  // A = 4000 x soundAttenuation
    double canopyAtListener;   // the front canopy within 1 m of the reference point, else the rear
    bool canopyOpenAtListener;
    double panLeft, panRight;  // the engines at -130 and +130 degrees, -10000..10000
};

// The fixed order of the step's first part.
SoundInputs ReadSoundInputs();
SoundTerms FormSoundTerms(const SoundInputs& in, double soundAttenuation);
// A source at body azimuth thetaDeg heard looking at azDeg: 111.11 per degree
// off centre inside the cockpit view, 0 outside it.
double StereoPan(double thetaDeg, double azDeg, double inside);

// The law groups, in the order the step runs them.
// The engine sounds.
void EngineIgnitionSound(const SoundTerms& t);   // channel 5
void AfterburnerSound(const SoundTerms& t);      // 31
void EngineShutdownSounds(const SoundTerms& t);  // 19, 20, 40, 41
// The airframe sounds.
void ActuatorSound(const SoundTerms& t);  // 8
void AirframeNoise(const SoundTerms& t);  // 6
// The engine sounds.
void OpenCanopyEngineSounds(const SoundTerms& t);  // 37, 38
void GroundUnitSounds(const SoundTerms& t);        // 7, 3, 39 and air_start
// The airframe and landing-gear sounds.
void GroundRollSound(const SoundTerms& t);      // 18
void AngleOfAttackLayers(const SoundTerms& t);  // 21 to 30
void TouchdownSounds(const SoundTerms& t);      // 9, 10, 11
void GearCollapseImpact(const SoundTerms& t);   // 12, 13
void ScrapingSounds(const SoundTerms& t);       // 14, 15
// The engine sounds.
void FlameoutSounds(const SoundTerms& t);        // 16, 17
void ThrustOutputs(const SoundTerms& t);         // thr1, thr2
void CompressorStallBangs(const SoundTerms& t);  // 16, 17 and the six stall variables
void StallVariantChanges(const SoundTerms& t);   // stallVariantChange of both engines
// The cockpit sounds.
void OxygenBreathing(const SoundTerms& t);  // 34, 35, 36
