// [run], [start], [environment], [withhold] and [record].
#include <algorithm>

#include "host/scenario/calendar_time.h"
#include "host/scenario/parse_sections.h"

namespace simhost::scenario {
namespace {

void Assign(std::optional<double> from, double& to) {
    if (from) to = *from;
}
void Assign(std::optional<bool> from, bool& to) {
    if (from) to = *from;
}

std::string OneOf(TableReader& table, std::string_view key, const std::string& current,
                  std::initializer_list<std::string_view> allowed) {
    auto v = table.String(key);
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
        if (*d < 0.0) table.Fail("duration", "must not be negative");
        run.duration = *d;
    }
    if (auto r = table.Number("rate")) {
        if (*r <= 0.0) table.Fail("rate", "must be positive");
        run.rate = *r;
    }
    host.rate = run.rate;
    if (auto s = table.Integer("seed", 0, UINT32_MAX)) host.seed = static_cast<std::uint32_t>(*s);
    if (auto c = table.String("calendar_time")) {
        auto seconds = ParseCalendarTime(*c);
        if (!seconds)
            table.Fail("calendar_time", "'" + *c + "' is no RFC 3339 date-time like 2026-06-01T12:00:00Z");
        host.calendarTime = *seconds;
    }
}

void ParseStart(TableReader& table, StartState& start) {
    Assign(table.Bool("on_ground"), start.onGround);
    Assign(table.Number("latitude"), start.latitudeDeg);
    Assign(table.Number("longitude"), start.longitudeDeg);
    Assign(table.Number("altitude"), start.altitudeFt);
    Assign(table.Number("heading"), start.headingDeg);
    Assign(table.Number("pitch"), start.pitchDeg);
    Assign(table.Number("bank"), start.bankDeg);
    Assign(table.Number("airspeed"), start.airspeedKt);
    Assign(table.Bool("ready_to_fly"), start.readyToFly);
    if (start.latitudeDeg < -90.0 || start.latitudeDeg > 90.0)
        table.Fail("latitude", "must be within -90 .. 90");
    if (start.longitudeDeg < -180.0 || start.longitudeDeg > 180.0)
        table.Fail("longitude", "must be within -180 .. 180");
}

void ParseEnvironment(TableReader& table, Environment& environment) {
    Assign(table.Number("temperature_offset"), environment.temperatureOffsetK);
    Assign(table.Number("sea_level_pressure"), environment.seaLevelPressureHpa);
    Assign(table.Number("wind_direction"), environment.windDirectionDeg);
    Assign(table.Number("wind_speed"), environment.windSpeedKt);
    if (environment.seaLevelPressureHpa <= 0.0) table.Fail("sea_level_pressure", "must be positive");
    if (environment.windSpeedKt < 0.0) table.Fail("wind_speed", "must not be negative");
    environment.surface = OneOf(table, "surface", environment.surface,
                                {"asphalt", "concrete", "grass", "dirt", "snow", "ice", "water"});
    environment.surfaceCondition =
        OneOf(table, "surface_condition", environment.surfaceCondition, {"dry", "wet", "icy", "snow"});
}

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
}

void ParseRecord(TableReader& table, RecordSettings& record) {
    if (auto e = table.Number("every")) {
        if (*e < 0.0) table.Fail("every", "must not be negative");
        record.every = *e;
    }
    if (const auto* vars = table.Take("vars")) {
        const std::string what = table.Name() + " vars";
        for (const auto& v : ArrayOf(*vars, what))
            record.vars.push_back(VariableName(StringOf(v, what), LineOf(v), "ALB", what));
    }
}

}  // namespace simhost::scenario
