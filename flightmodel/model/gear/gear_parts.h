// The parts of one landing-gear frame, run by LandingGearFrame in this
// order, the values they hand on within the frame, and one leg's values
// gathered by reference so that the parts can run the three legs alike.
#pragma once

// The frame's inputs, read once.
struct GearFrame {
    double dt;
    double emergency;  // L:LG_EMERG, 1 pulled
    double emergencyChange;
    double gearHandleChange;  // below 0 when the handle went up
    double silenceLatch;      // the latch of the gear-warning silence button, read this frame
    double surfaceType;       // the simulator's code
    double utilityPsi;        // the utility hydraulic pressure
    double bus2, bus4;        // DC and right essential DC, of the previous frame
    double pedal[2];          // the pilot's left and right brake, percent
    bool reset;               // the simulation is off or the partner add-on holds the aircraft
};

// One leg: 0 nose, 1 left, 2 right.
struct GearLeg {
    double& position;
    double& keyframe;
    double& lockPercent;
    double& capturedPosition;
    double& freeFall;
    double& previousFreeFallAcceleration;
    double& wheelOverheated;
    double& overheatThreshold;
    double& collapsed;
    double& collapseSinkRate;
    double& roughDamage;
    double& roughThreshold;
    // The failure model's.
    double& jammed;
    double& jamPosition;
    double& held;
    double& heldPosition;
    int positionDefinition;  // 243 GEAR CENTER, 244 LEFT, 245 RIGHT POSITION
};

constexpr int kGearLegs = 3;
GearLeg Leg(int leg);
bool AnyGearLegCollapsed();
// The ground speed in knots, for the limits the tyres and legs are rated in.
double GroundSpeedKt();
// A draw made once per second is made only in frames where a new second began.
bool NewSecond();

// In frame order.
GearFrame ReadGearInputs();                    // handles, latch, surface, legs, keyframes
void AnimateGearLegs();                        // leg animation and down-and-locked percentages
void ReleaseGearJams(const GearFrame& f);      // cycling the handle frees jammed legs
void WriteGearIndications();                   // the legs' indication variables
void ResetGearDamage();                        // while the simulation is off or held
void RunWheelOverheat();                       // tyre limit speed and overheated wheels
void RunGearCollapse();                        // legs that give way on the ground
void RunRoughGround();                         // legs that break on unpaved ground
void ApplyCollapseDrag();                      // drag of collapsed legs
void WriteHeldAndCollapsedLegs();              // legs the failure model holds, then collapsed legs
void CaptureLegPositions(const GearFrame& f);  // where the legs are while powered
void HoldLegsWithoutPower(const GearFrame& f);
void ArmGearSystem(const GearFrame& f);  // the normal system is out after the emergency extension
void RunFreeFall(const GearFrame& f);    // the emergency extension
void WriteWheelBrakes(const GearFrame& f);
void RunNoseVibration();
void WriteGearSparks();
void RunHardLanding(const GearFrame& f);  // hard and belly landings, with the fire flags
void MoveGearDoors(const GearFrame& f);
void WriteGearCockpitOutputs(const GearFrame& f);  // pedals, canopy lights, gear lights
