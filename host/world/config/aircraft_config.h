// The stand-in aircraft's configuration: a file of our own in the style of
// an aircraft.cfg (sections, "key = value", values separated by commas,
// ';' starts a comment). The host installs the built-in one into the
// simulator root unless the scenario gives its own; a key the file does
// not give, or gives unreadably, keeps the built-in value, so a short or
// garbled file still yields a complete aircraft. A number outside its
// physical range (a weight of 1e308 pounds) is refused with its line. Lengths are feet from the
// reference point (longitudinal forward, lateral right, vertical up),
// weights pounds, moments of inertia slug square feet; the records below
// hold them converted to SI and to body axes x forward, y right, z down.
// The camera sections are read by the cockpit, not by the host.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/world/motion/rigid_body.h"

namespace simhost {

// Where the simulator finds the aircraft's configuration, relative to its root.
constexpr const char* kAircraftConfigPath = "SimObjects/Airplanes/ZT_ZR5_B/aircraft.cfg";
// The built-in configuration text.
extern const char* const kDefaultAircraftConfig;

struct ContactPoint {
    bool wheel = false;       // a wheel on a gear leg, else a point of the airframe
    int leg = -1;             // 0 nose (GEAR CENTER), 1 left, 2 right; -1 for the airframe
    Vec3 position;            // m; for a wheel the bottom of the tyre with the leg extended and unloaded
    double retractedZ = 0;    // m, body z of the tyre bottom with the leg up (the ground needs only the leg down)
    double stiffness = 0;     // N/m
    double dampingRatio = 0;  // of the share of the weight the point carries at rest
    double stroke = 0;        // m of strut travel
    double wheelRadius = 0;   // m
    double maxSteer = 0;      // rad at full rudder; 0: not steered
    int brake = 0;            // 0 none, 1 the left brake, 2 the right brake
};

struct PayloadStation {
    double weightKg = 0;
    Vec3 position;
};

struct FuelTankConfig {
    int tank = -1;  // index of kFuelTankNames
    Vec3 position;
    double capacityGallons = 0;
};

struct AircraftConfig {
    std::string title, atcModel;
    double emptyWeightKg = 0;
    Vec3 emptyCg;
    double macLeadingEdgeX = 0, macLength = 0;  // m
    double moiSlugFt2[4] = {0, 0, 0, 0};        // roll, pitch, yaw, cross coupled
    std::array<PayloadStation, 8> stations{};   // PAYLOAD STATION WEIGHT:1.. in order
    int stationCount = 0;
    std::array<FuelTankConfig, 11> tanks{};
    int tankCount = 0;
    std::array<ContactPoint, 16> contacts{};
    int contactCount = 0;
    double wingArea = 0, wingSpan = 0, wingChord = 0;  // m², m, m
    double brakeCoefficient = 0;                       // friction of full brakes on a dry hard surface
    double elevatorPitchMoment = 0;  // pitching-moment coefficient of full elevator on the ground
    Vec3 eyepoint;
};

// A value outside its physical range: the line (1-based) and "[section] key: reason".
struct AircraftConfigError {
    int line = 0;
    std::string message;
};

// The configuration a text gives on top of the built-in one; false (and
// `out` unchanged) when a value lies outside its range.
bool ParseAircraftConfig(std::string_view text, AircraftConfig* out, AircraftConfigError* error);
// The file's configuration, the built-in one when the file cannot be read;
// false with "FILE:LINE: [section] key: reason" for a value out of range.
bool LoadAircraftConfig(const std::filesystem::path& file, AircraftConfig* out, std::string* error);

}  // namespace simhost
