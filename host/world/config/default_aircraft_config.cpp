// The built-in configuration of the stand-in aircraft, a two-seat twin-jet
// trainer. Reasoning behind the numbers:
// - Weight: 7230 lb empty, two crew of 220 lb and 582 US gallons of
//   internal fuel (3899.4 lb at 6.7 lb/gal) give 11569.4 lb, inside the
//   9500..13500 lb that the flight model's control tables cover.
// - Balance: the reference point is the loaded centre of gravity; the mean
//   aerodynamic chord (2.356 m) starts 1.70 ft ahead of it, so the loaded
//   aircraft balances at 22 % of the chord and moves forward as fuel
//   (0.3 ft behind) burns.
// - Inertia: the flight model's start values (1438, 25874, 26779 and -80
//   slug ft², i.e. 1949.67, 35080.43, 36307.45 and -108.47 kg m²).
// - Gear: each strut is half compressed at the loaded weight (keyframe
//   about 150) and the reference point then stands 3.0 ft above the ground;
//   the nose leg carries 10 % of the weight (mains 1.6 ft behind the centre
//   of gravity, nose 14 ft ahead). The airframe points (belly, tail, wing
//   tips) take the aircraft when a leg is up or collapsed; the tail touches
//   at about 11 degrees of pitch on the mains.
// - Ground handling: full brakes give 0.5 of the wheel load; full elevator
//   gives a pitching-moment coefficient of 0.25 on the wing's area and
//   chord: with the whole weight still on the wheels it balances the mains'
//   moment (1.6 ft behind the centre of gravity) at about 130 kt, so the
//   stick back lifts the nose at take-off speed, earlier with wing lift.
// - Views: the eyepoint is the front seat's; the rear seat sits 1.2 m aft.
#include "host/world/config/aircraft_config.h"

namespace simhost {

const char* const kDefaultAircraftConfig = R"(; ZR-5B stand-in aircraft for the simulator host.
; Lengths in feet from the reference point (longitudinal forward, lateral right, vertical up),
; weights in pounds, moments of inertia in slug square feet.

[general]
title = ZR-5B
atc_model = ZR5B

[weight_and_balance]
; the crew's flying kit (30 lb a seat) is carried in the empty weight; the
; stations hold the pilots the set-up panel seats, 190 lb each
empty_weight = 7290
empty_weight_cg = -0.2353909465, 0.0, 0.0
mac_leading_edge = 1.70
mac_length = 7.7297
roll_moi = 1438
pitch_moi = 25874
yaw_moi = 26779
cross_coupled_moi = -80
; weight, longitudinal, lateral, vertical
station.1 = 190, 9.5, 0.0, 0.5
station.2 = 190, 5.6, 0.0, 0.8
station.3 = 0, -3.0, 0.0, 0.0

[fuel]
; longitudinal, lateral, vertical, capacity in US gallons
LeftAux = -0.3, -0.6, 0.0, 291
RightAux = -0.3, 0.6, 0.0, 291

[airplane_geometry]
wing_area = 169.962
wing_span = 25.2500
wing_chord = 7.7297

[contact_points]
; wheel: leg (center, left, right), longitudinal, lateral, vertical extended, vertical retracted,
;        stiffness lb/ft, damping ratio, stroke, wheel radius, steering angle degrees, brake (none, left, right)
; body:  longitudinal, lateral, vertical, stiffness lb/ft, damping ratio
point.0 = wheel, center, 14.0, 0.0, -3.405, -1.2, 2950, 0.7, 0.81, 0.6, 45, none
point.1 = wheel, left, -1.6, -5.4, -3.405, -1.2, 12900, 0.7, 0.81, 0.9, 0, left
point.2 = wheel, right, -1.6, 5.4, -3.405, -1.2, 12900, 0.7, 0.81, 0.9, 0, right
point.3 = body, 12.0, 0.0, -1.5, 60000, 1.0
point.4 = body, 0.0, 0.0, -1.5, 60000, 1.0
point.5 = body, -20.0, 0.0, 0.5, 60000, 1.0
point.6 = body, -4.0, -12.6, -0.3, 60000, 1.0
point.7 = body, -4.0, 12.6, -0.3, 60000, 1.0

[ground_handling]
brake_coefficient = 0.5
elevator_pitch_moment = 0.25

[views]
eyepoint = 10.9, 0.0, 2.84

[CameraDefinition.0]
Title = Virtual Cockpit
Origin = Virtual Cockpit
InitialXyz = 0.0, 0.0, 0.0

[CameraDefinition.1]
Title = Rear Virtual Cockpit
Origin = Virtual Cockpit
InitialXyz = 0.0, 0.0, -1.2
)";

}  // namespace simhost
