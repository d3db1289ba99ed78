// [run], [start], [environment], [withhold] and [record].
#include <algorithm>
#include <cstdio>

#include "host/scenario/calendar_time.h"
#include "host/scenario/parse_sections.h"

namespace simhost::scenario {
namespace {

// Fills settings the caller has already given their defaults: a key that is missing leaves its
// setting as it was, and one that is present replaces it. Within and OneOf check a number's range
// or a word's list before the value reaches its setting, and Assign copies it only when it was
// given. ParseRun and ParseRecord also write into the HostConfig that both take. None of the
// section readers here calls Finish on its table, so that is left to the caller.
void Assign(std::optional<double> from, double& to) {
    if (from) to = *from;
}
void Assign(std::optional<bool> from, bool& to) {
    if (from) to = *from;
}

// Both bounds are allowed values. An absent key gives an empty result, which Assign then ignores.
std::optional<double> Within(TableReader& table, std::string_view key, double min, double max,
                             const char* unit) {
    auto v = table.Number(key);
    if (v && (*v < min || *v > max)) {
        char text[96];
        // For latitude = 95 the message reads "95 is outside -90 .. 90 degrees". snprintf cuts a
        // text that would not fit.
        std::snprintf(text, sizeof text, "%.10g is outside %.10g .. %.10g %s", *v, min, max, unit);
        table.Fail(key, text);
    }
    return v;
}

std::string OneOf(TableReader& table, std::string_view key, const std::string& current,
                  std::initializer_list<std::string_view> allowed) {
    auto v = table.String(key);
    // The current value is returned without a look at the list, so a default need not be one of
    // the allowed words.
    if (!v) return current;
    if (std::find(allowed.begin(), allowed.end(), *v) == allowed.end()) {
        std::string list;
        for (auto a : allowed) list += (list.empty() ? "" : ", ") + std::string(a);
        table.Fail(key, "'" + *v + "' is none of " + list);
    }
    return *v;
}

}  // namespace

void ParseRun(TableReader& table, RunSettings& run, HostConfig& host) {
    if (auto d = table.Number("duration")) {
        // Zero is accepted as a duration.
        if (*d < 0.0) table.Fail("duration", "must not be negative");
        run.duration = *d;
    }
    if (auto r = table.Number("rate")) {
        // The message spells the limits out as text, so a change to kMinRate or kMaxRate needs the
        // wording changed with it.
        if (*r < kMinRate || *r > kMaxRate) table.Fail("rate", "must be within 1 .. 10000 frames per second");
        run.rate = *r;
    }
    // Outside the if and after it, so that the host gets the rate of the run also when the
    // scenario names none; both must hold the same rate.
    host.rate = run.rate;
    // The range given to Integer makes the narrowing cast keep the value.
    if (auto s = table.Integer("seed", 0, UINT32_MAX)) host.seed = static_cast<std::uint32_t>(*s);
    if (auto c = table.String("calendar_time")) {
        auto seconds = ParseCalendarTime(*c);
        if (!seconds)
            table.Fail("calendar_time", "'" + *c + "' is no RFC 3339 date-time like 2026-06-01T12:00:00Z");
        host.calendarTime = *seconds;
    }
}

// The start and the weather the host can fly: physical ranges, wide enough
// for any aircraft and any day.
void ParseStart(TableReader& table, StartState& start) {
    Assign(table.Bool("on_ground"), start.onGround);
    Assign(Within(table, "latitude", -90.0, 90.0, "degrees"), start.latitudeDeg);
    Assign(Within(table, "longitude", -180.0, 180.0, "degrees"), start.longitudeDeg);
    Assign(Within(table, "altitude", -1500.0, 100000.0, "feet"), start.altitudeFt);
    // Kept as written, without wrapping: -90 and 270 both pass and are stored as different
    // numbers.
    Assign(Within(table, "heading", -360.0, 360.0, "degrees"), start.headingDeg);
    Assign(Within(table, "pitch", -90.0, 90.0, "degrees"), start.pitchDeg);
    Assign(Within(table, "bank", -180.0, 180.0, "degrees"), start.bankDeg);
    Assign(Within(table, "airspeed", 0.0, 2000.0, "knots"), start.airspeedKt);
    Assign(table.Bool("ready_to_fly"), start.readyToFly);
}

void ParseEnvironment(TableReader& table, Environment& environment) {
    Assign(Within(table, "temperature_offset", -100.0, 100.0, "kelvin"), environment.temperatureOffsetK);
    Assign(Within(table, "sea_level_pressure", 850.0, 1100.0, "hPa"), environment.seaLevelPressureHpa);
    Assign(Within(table, "wind_direction", -360.0, 360.0, "degrees"), environment.windDirectionDeg);
    Assign(Within(table, "wind_speed", 0.0, 250.0, "knots"), environment.windSpeedKt);
    // The current surface goes in as the fallback, because the result is assigned whether or not
    // the key is there.
    environment.surface = OneOf(table, "surface", environment.surface,
                                {"asphalt", "concrete", "grass", "dirt", "snow", "ice", "water"});
    environment.surfaceCondition =
        OneOf(table, "surface_condition", environment.surfaceCondition, {"dry", "wet", "icy", "snow"});
}

// Each flag can be set either way: false written in the scenario overrides a true already in
// place, while a missing key changes nothing.
void ParseWithhold(TableReader& table, Withhold& withhold) {
    Assign(table.Bool("flight_model"), withhold.flightModel);
    Assign(table.Bool("clock"), withhold.clock);
    Assign(table.Bool("magvar"), withhold.magvar);
    Assign(table.Bool("eyepoint"), withhold.eyepoint);
    Assign(table.Bool("pdk"), withhold.pdk);
    Assign(table.Bool("rendering"), withhold.rendering);
    Assign(table.Bool("window"), withhold.window);
    Assign(table.Bool("simconnect"), withhold.simconnect);
    Assign(table.Bool("sound"), withhold.sound);
    Assign(table.Bool("activation_context"), withhold.activationContext);
    Assign(table.Bool("dialog_mode"), withhold.dialogMode);
    Assign(table.Bool("terrain"), withhold.terrain);
    Assign(table.Bool("d3d11"), withhold.d3d11);
}

void ParseRecord(TableReader& table, RecordSettings& record, HostConfig& host) {
    if (auto e = table.Number("every")) {
        // Zero passes here; just negative intervals are refused.
        if (*e < 0.0) table.Fail("every", "must not be negative");
        record.every = *e;
    }
    if (auto all = table.Bool("all_writes")) record.allWrites = *all;
    if (const auto* vars = table.Take("vars")) {
        const std::string what = table.Name() + " vars";
        for (const auto& v : ArrayOf(*vars, what))
            record.vars.push_back(VariableName(StringOf(v, what), LineOf(v), "ALB", what));
    }
    // The one key of this table that goes to the host's configuration and not to the record
    // settings.
    Assign(table.Bool("sounds"), host.writeCreatedSounds);
}

}  // namespace simhost::scenario
