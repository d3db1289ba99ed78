// The module-wide records of the flight model and aircraft systems. Each
// record has one instance for the life of the module (model_state.cpp),
// zero at load unless its initial values say otherwise; each step of the
// frame owns the records it writes.
#pragma once

#include "flightmodel/model/first_order_lag.h"
#include "interface/sys_exports.h"
#include "platform/win.h"

struct PrxDataBlock;

// The exports of ZT_ZR5B_SYS that this module calls, bound by name at
// DLLStart; a slot stays null when the systems module lacks the name.
struct SysExportTable {
    sys_export::GetSimVarValueFn GetSimVarValue;
    sys_export::SetLVarValueFn SetLVarValue;
    sys_export::SetDefinitionFn SetVelAccSC;
    sys_export::SetEngineVarSCFn SetEngineVarSC;
    sys_export::SetDefinitionFn SetFuelQuantitiesSC;
    sys_export::SetDefinitionFn SetSimVarsSC;
    sys_export::GetAxisFn GetAileron;
    sys_export::GetAxisFn GetElevator;
    sys_export::GetAxisFn GetRudder;
    sys_export::GetThrottleFn GetThrottle;
    sys_export::FuelSliderFn FuelSlider;
    sys_export::CustomInputFn CustomInput;
    sys_export::SimTextFn SimText;
    sys_export::SetLightValueFn SetLightValue;
    sys_export::GetLVarValueFn GetLVarValue;
    sys_export::SetLVarValueSysFn SetLVarValueSys;
    sys_export::GetBrakesFn GetBrakes;
};

// The shell's own state: the systems module found by DLLStart (never loaded
// or freed here) and whether the exports are bound and the tables built.
struct ModuleShell {
    win::HMODULE systemsModule;
    bool started;
};

// The frame's sample of the simulator, taken first in every frame.
struct SimState {
    double dt;            // s, never negative
    double zuluTime;      // s
    double simOn;         // L:SIM_ON as read at the start of this frame
    double elevatorAxis;  // about -1..1, stick forward negative
    double aileronAxis;
    double rudderAxis;
    double totalWeightKg;
    double gForce;
    double heightAglFt;
    double alphaDeg;
    double betaDeg;
    double betaFoldedDeg;  // -90..90
    double betaFoldedRad;
    double pitchDeg;  // nose up positive
    double bankDeg;
    double pitchRad;
    double bankRad;
    double thrustLeftN;
    double thrustRightN;
    double gearRightPosition;  // 0..1
    double brakeRight;         // 0..1
    double brakeLeft;
    double surfaceCondition;  // the simulator's code
    double warnTestFront;     // 0..1
    double warnTestRear;
    double onGround;  // written by the dynamics step
};

// Centre of gravity and moments of inertia, sampled each frame and used by
// the dynamics one frame later.
struct MassProperties {
    double cgFraction = 0.0;    // of the mean aerodynamic chord
    double cgOffsetM = 0.0;     // positive when the centre of gravity lies ahead of 25 % chord
    double Ixx = 1949.6662121;  // kg m2
    double Iyy = 35080.4336383;
    double Izz = 36307.44888305;
    double Ixz = -108.465436;
};

// The aircraft's motion in body axes (x forward, y right, z down).
struct BodyState {
    double u, v, w;  // m/s
    double p, q, r;  // rad/s
};

// The dynamics step's sample of the simulator's own motion, converted to
// body axes, and the state it keeps between frames.
struct FlightDynamicsState {
    double uSampled, vSampled, wSampled;     // m/s
    double axSampled, aySampled, azSampled;  // m/s2
    double rollRateDeg, pitchRateDeg, yawRateDeg;
    double pSampled, qSampled, rSampled;                    // rad/s
    double rollAccSampled, pitchAccSampled, yawAccSampled;  // rad/s2
    double crashLimbo;  // 1 while the outside combat add-on holds the aircraft
    BodyState substep;  // the state after the last integration substep
    double groundEffectFactor = 1.0;  // 1 out of ground effect, up to 1.3 near the ground
    BodyState substepRates;  // du/dt .. dr/dt at the start of the last substep
    double aySubstep, azSubstep;  // their lateral and normal body accelerations, m/s2
    double trimTime;              // s since the flight model switched on, 0..10
    double takeoffDistanceM;      // run with the left afterburner lit; never reset
    // Factors of the aerodynamics, set at the end of each frame for the next
    // one; they start at their values out of ground effect with flaps up.
    double flapDragPerDeg = 0.00085;
    double stabLiftFactor = 1.0;
    double stabPitchFactor = 1.0;
    double pitchDampFactor = 1.0;
    double shakerRamp;  // the stick shaker's saw-tooth, 0..its amplitude
};

// Outputs of the flight-control step that others read (degrees unless stated).
struct FlightControlOutputs {
    double steeringAuthority;  // nose-wheel steering share of the rudder axis
    double stabilatorDeg;      // -17..8
    double aileronDifferentialDeg;  // left minus right
    double aileronMeanDeg;
    double rudderDeg;
    double flapPositionDeg;  // flap drive 0..45; the dynamics step also sets it
    double leftFlapDeg;
    double rightFlapDeg;
    double flapAsymmetryDeg;  // right minus left
    double speedBrakeDeg;     // 0..45
    double flapMotorState;    // 2 while the flaps are driven, 3 otherwise
    double normalLoadFactor;  // the g-meter's
    double pitchTrim;         // 0..1; the dynamics step also sets it
};

// Landing-gear damage flags that other steps read (0 or 1).
struct LandingGearState {
    double leftGearCollapsed;
    double rightGearCollapsed;
    double leftWheelOverheated;
    double rightWheelOverheated;
    double noseWheelOverheated;    // the nose tire is blown
    double gearSystemArmed = 1.0;  // 0 after the emergency extension; the nose-wheel steering gain
    double gearHandle;             // GEAR HANDLE POSITION of this frame, 0 up, 1 down
    // Ground-contact damage acting on the airframe.
    double gearDragAccel;    // m/s2, deceleration from collapsed legs
    double gearPitchMoment;  // N m, the nose-gear vibration
    double gearRollMoment;   // N m
};

// Air data that other steps read.
struct AirDataState {
    double groundSpeedMps;  // magnitude of the body velocity
    double mach;
    double planeAltitudeFt;
    double keasKt;             // equivalent airspeed
    double impactPressurePsf;  // degraded by pitot icing
    double ambientTempK;       // the dynamics step samples the ambient values too while the model is off
    double ambientPressurePa;
    double ambientDensity;  // kg/m3
    double dynamicPressurePa;
    double kcasKt;           // calibrated airspeed without position error
    double trueAirspeedMps;  // magnitude of the relative wind
    double ramAirTempC;      // total air temperature
    double isaDeviationK;    // ambient minus standard-atmosphere temperature
    double aoaNormalised;    // before the indicator's lag
    double pitotHeatPower;   // the switch times the left AC bus
    double verticalRelWindMps;  // positive while the aircraft sinks
    double windX, windY, windZ;  // the air mass's velocity along the right, down and forward axes, m/s
};

// Electrical outputs that other steps read (0 or 1), of the previous frame.
struct ElectricalOutputs {
    double acPowerAvailable;  // 0..1
    double batteryOn;
    double leftGeneratorOn;
    double rightGeneratorOn;
};

// The electrical step's own values and the liquid-oxygen converter.
struct ElectricalOxygenState {
    double groundPowerOn;      // L:GPUH of this frame; -1 while the L:var reads are unbound
    double generatorDelay[2];  // percent above 43 % engine speed, 0.00..4.99; 0 until drawn
    double oxygenQuantity;     // liters, 0..10; the OXYGEN caution reads it
    double oxygenReadFactor;   // 0..1, run down by the gauge test; the OXYGEN caution reads it
    double oxygenGaugePower;   // 0..1
};

// The flight-control step's own state between frames.
struct FlightControlState {
    double fcsStartTimer;  // s, 0..10
    double gMax = 1.0;     // the g-meter's extremes, held until its reset
    double gMin = 1.0;
    double toTrimReached;
    double aileronTrim;  // -0.6218..0.6218
    double nwsEngaged;
    double previousNwsInput;
    double previousOnGround;
    double previousNoseGearDown;
    double flapLever;  // latched while the left AC bus has power
    double flapTargetDeg;
    double interconnectDeg;  // stabilator from the flaps
    double trimHoldStart;    // zulu s at which the trim began to run
    double trimHolding;      // 1 while the trim runs
    double yawDamperCommand;  // previous command and washout output
    double washoutOut;
    double rudderCommand1, rudderCommand2;  // the actuator's previous inputs
    double rudderOut1, rudderOut2;          // and outputs
};

// One engine; the left engine's pump feeds the utility hydraulic system, the
// right engine's the flight-control system.
struct EngineState {
    double combustion;  // 1 while the engine burns
    double runFlag;     // 0 with the throttle in OFF
    double powerLever;  // 0..1
    double engineSpeed;  // N2, percent
    double thrustFraction;
    double afterburnerFraction;  // 0..1
    double afterburnerRequest;   // its lag state
    double thrustN;
    double fuelFlowPph;
    double egtC;
    double egtTotal;  // its lag state
    double nozzleCommand;
    double nozzleTarget;
    double nozzlePreviousTarget;
    double nozzlePosition;  // 0..100
    double antiIce;
    double oilPressurePsi;
    double hydraulicPressurePsi;
    double windmillSpeed;
    double windmillTarget;  // its lag state
    double bearingDamageFactor = 1.0;
    double popStallFactor = 1.0;
    // The simulator's own engine, read each frame.
    double correctedN2;     // percent
    double simFuelFlowPph;  // the simulator's own fuel flow
    double starterActive;   // 0 or 1
    double mixturePercent;
    double simEgtC;
    double egtLagged;  // the exhaust temperature's lag output, before the health factor
    double oilPressureOffset;  // psi, 0.0..3.9, drawn once while still 0
    // A failed nozzle's effects, of the previous nozzle step: 1, 1 and 0 otherwise.
    double nozzleEgtFactor = 1.0;
    double nozzleThrustFactor = 1.0;
    double nozzleDeviation;   // 1 while the nozzle is far off its schedule
    double afterburnerStage;  // 0 off; 1, 3 .. 9 (left) or 2, 4 .. 10 (right) as it grows
    // Values of the malfunction logic that the running model reads.
    double oilQuantityFactor = 1.0;
    double popStall;        // 0 or 1
    double egtDamageRiseC;  // exhaust temperature rise from bearing damage and fire
};

// The engine model's module-wide values.
struct EngineModelState {
    double intakeQuality;  // 0.05..1
    double intakeInput;    // its lag state, the previous unfiltered quality
    double hydraulicDemand;  // 0..1.5, from the rates of stabilator, ailerons and rudder
    double surfacePosition[3];  // on a -50..50 scale, previous frame
    double surfaceRate[3];      // per second, and the rates' lag outputs
    double surfaceRateLagged[3];
    double utilityPumpHealth = 1.0;  // 0..1, leaks away after a hydraulic failure
    double flightControlPumpHealth = 1.0;
    double utilityLowPressure;  // 0 or 1, with hysteresis
    double flightControlLowPressure;
    double oilSupply = 1.0;  // 0..1, of the malfunction logic
};

// What the sound step hands to the engines for the next frame.
struct SoundFeedback {
    double stallVariantChange[2];  // above 0: a new compressor bang of that engine
};

// Module-wide values of the engine start logic.
struct EngineStartState {
    double coldAndDarkStart;
    double coldStartFlightControls;  // set and cleared with it, read by the flight controls
    double engineStartupTimer;       // s, 0..20
    double bothEnginesRunningTimer;  // s, 0..120
    double startupIndicator = 10.0;
};

// The caution panel's values that other steps read.
struct CautionPanelState {
    double cautionBrightnessFront;  // also the flight-control and landing-gear lights
    double cautionBrightnessRear;
};

// Multipliers through which the engines and flight controls scale a few
// quantities; 1.0 for the life of the module.
struct HealthFactors {
    double leftFlapFactor = 1.0;
    double rightFlapFactor = 1.0;
    double egtStartFactor = 1.0;
    double leftEgtFactor = 1.0;
    double rightEgtFactor = 1.0;
    double leftThrustFactor = 1.0;
    double rightThrustFactor = 1.0;
};

// The schedule of one failure system (indexed by PrxFailureSlot).
struct FailureSchedule {
    double level;    // 0 none, 1 low, 2 high
    double applied;  // 1 once the level became damage effects
    double randomDraw;
    double previousMode;
    double countedTime;
    double targetDrawn;
    double targetTime;
};

// The damage the failure model sets and the other steps read.
struct FailureEffects {
    double airframeDamageOffset1, airframeDamageOffset2;
    double stabilatorOffsetDeg;
    double stabilatorJamPosition;  // non-zero: the stabilator stays there
    double flapSlabInterconnectFailed;
    double leftAileronFailed, rightAileronFailed;
    double leftAileronOffset, rightAileronOffset;  // offset, or the held position
    double rudderEffectiveness;  // 0..0.5
    double rudderOffsetDeg;
    double rudderJammed, rudderJamPosition;
    double flapJamPositionDeg;
    double leftFlapJammed, rightFlapJammed;
    double leftFlapJamPosition, rightFlapJamPosition;
    double speedBrakeJammed;
    double noseWheelSteeringFailed;
    double leftGearJammed, noseGearJammed, rightGearJammed;
    double leftGearJamPosition, noseGearJamPosition, rightGearJamPosition;
    double noseGearHeld, leftGearHeld, rightGearHeld;
    double noseGearHeldPosition, leftGearHeldPosition, rightGearHeldPosition;
    double wheelBrakeFailure;  // 1..100
    double leftEngineDamage, rightEngineDamage;  // 0..3
    double leftNozzleFailed, rightNozzleFailed;
    double leftOilFailed, rightOilFailed;
    double leftEngineDriveFailed, rightEngineDriveFailed;
    double utilityHydFailed, flightControlHydFailed;
    double utilityHydLeakRate, flightControlHydLeakRate;  // pressure fraction per second
    double leftGeneratorFailed, rightGeneratorFailed, batteryFailed, acCrossoverFailed;
    double leftEssentialDcBusFailed, rightEssentialDcBusFailed;
    double ycasFailed, ycasGainFactor, ycasHardover;
    double birdStrikeDone;
    double pitotIcePercent;  // 0..100
    double leftEngineIceDamage, rightEngineIceDamage;
};

// The failure model's option flags for this frame (0 or 1), each 0 while
// the engines' start-up timer is below 19 s.
struct FailureOptions {
    double icingOn;
    double gearEffectsOn;
    double realisticEnginesOn;
    double realisticSystemsOn;
};

// The air-data computer's own state between frames.
struct AirDataComputer {
    LagState aoaLag;           // the angle-of-attack indicator
    LagState verticalSpeedLag;  // the static system, m/s
    LagState altitudeLag;       // the static system, ft
    double heldAltitudeFt;      // kept while the instruments lose power
    double heldVerticalSpeedFpm;
    double heldKcasKt;
    double aoaIndicated;  // the indexer's normalised angle of attack
};

extern SysExportTable g_sysExports;
extern ModuleShell g_shell;
extern SimState g_simState;
extern MassProperties g_massProperties;
extern BodyState g_bodyState;
extern FlightDynamicsState g_dynamics;
extern FlightControlOutputs g_flightControls;
extern LandingGearState g_landingGear;
extern AirDataState g_airData;
extern ElectricalOutputs g_electrical;
extern ElectricalOxygenState g_electricalOxygen;
extern PrxDataBlock g_prxData;  // handed to ZT_ZR5B_SYS; never freed
extern FlightControlState g_fcsState;
extern EngineState g_engines[2];  // 0 left, 1 right
extern EngineModelState g_engineModel;
extern SoundFeedback g_soundFeedback;
extern EngineStartState g_engineStart;
extern CautionPanelState g_cautionPanel;
extern HealthFactors g_healthFactors;
extern FailureSchedule g_failureSchedule[11];  // in PrxFailureSlot order
extern FailureEffects g_failureEffects;
extern FailureOptions g_failureOptions;
extern AirDataComputer g_airDataComputer;
