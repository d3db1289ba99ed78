/*
 * Seeds the station weights and inertias, then sums mass and moment over the empty aircraft,
 * stations and tanks to get total weight and centre of gravity. StartMassProperties must run
 * first, because the update reads station weights from the variables and not from the
 * configuration.
 */
#include "host/world/motion/mass_properties.h"

#include <cmath>

#include "host/world/engines/fuel.h"

namespace simhost {
namespace {
constexpr double kGallonKg = kFuelPoundsPerGallon * 0.45359237;
}

void StartMassProperties(SimVars& vars, const WorldVars& ids, const AircraftConfig& config) {
    // Stations count from 0 in the configuration but from 1 in the variable's index.
    for (int s = 0; s < config.stationCount; ++s)
        vars.Set(ids.payloadStationWeight, s + 1, config.stations[static_cast<std::size_t>(s)].weightKg);
    for (int i = 0; i < 4; ++i) vars.Set(ids.moi[i], 0, config.moiSlugFt2[i]);
}

void UpdateMassProperties(SimVars& vars, const WorldVars& ids, const AircraftConfig& config) {
    double mass = config.emptyWeightKg;
    double moment = config.emptyWeightKg * config.emptyCg.x;
    auto add = [&](double kg, double x) {
        // A negative or non-finite load counts as none.
        if (!(kg > 0.0) || !std::isfinite(kg)) return;
        mass += kg;
        moment += kg * x;
    };
    for (int s = 0; s < config.stationCount; ++s)
        add(vars.Get(ids.payloadStationWeight, s + 1),
            config.stations[static_cast<std::size_t>(s)].position.x);
    // Fuel in a tank the configuration does not place sits at the reference point.
    for (int t = 0; t < kFuelTanks; ++t) {
        double x = 0.0;
        for (int k = 0; k < config.tankCount; ++k)
            if (config.tanks[static_cast<std::size_t>(k)].tank == t)
                x = config.tanks[static_cast<std::size_t>(k)].position.x;
        add(vars.Get(ids.fuelTank[t]) * kGallonKg, x);
    }
    vars.Set(ids.totalWeight, 0, mass);
    const double cgX = mass > 0.0 ? moment / mass : 0.0;
    // Positions grow forward, so with the leading edge at 1, the centre of gravity at 0.5 and a
    // chord of 2 the result is 0.25. Without a positive chord length, 0.25 is stored.
    vars.Set(ids.cgPercent, 0,
             config.macLength > 0.0 ? (config.macLeadingEdgeX - cgX) / config.macLength : 0.25);
}

}  // namespace simhost
