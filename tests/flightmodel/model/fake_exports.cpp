/*
 * Fills the model's export table with functions that answer from one shared FakeExports object and
 * log most calls in its list, so a step can run without the real systems module. A test installs
 * the fake, puts answers in it through Fake(), runs a step and then queries the log by label. The
 * label is the only thing that tells a write from a read: writes start with "set " or "def ". The
 * axes, throttles, brakes, fuel slider and numbered-variable reads leave no entry. ResetModel
 * unbinds the table, so InstallFakeExports has to come after it.
 */
#include "tests/flightmodel/model/fake_exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "flightmodel/model/aerodynamics/aerodynamics_records.h"
#include "flightmodel/model/airdata/air_data_records.h"
#include "flightmodel/model/caution/caution_records.h"
#include "flightmodel/model/controls/control_records.h"
#include "flightmodel/model/electrical/electrical_records.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/fuel/fuel_records.h"
#include "flightmodel/model/gear/gear_records.h"
#include "flightmodel/sound/sound_records.h"
#include "interface/prx_data_block.h"

namespace {

FakeExports g_fake;

// The unit is part of the key: kind A, name CG PERCENT and unit Percent over 100 look up "A:CG
// PERCENT, Percent over 100". A test that stores its value under another unit gets 0 back.
double FakeGetSimVarValue(char kind, const char* name, const char* unit) {
    std::string key = std::string(1, kind) + ":" + name + ", " + unit;
    const auto it = g_fake.simVars.find(key);
    const double value = it != g_fake.simVars.end() ? it->second : 0.0;
    // The key is moved into the log here, so the lookup has to be finished by now.
    g_fake.calls.push_back({std::move(key), value});
    return value;
}

// The log label leaves the unit out, but the read-back key keeps it, so a later read finds the
// value only under the same unit.
int FakeSetLVarValue(const char* name, const char* unit, double value) {
    g_fake.calls.push_back({std::string("set L:") + name, value});
    if (g_fake.namedReadBack) g_fake.simVars[std::string("L:") + name + ", " + unit] = value;
    return 0;
}

// Bound to three slots of the table, so the log shows the definition number but not which slot was
// called.
int SetDefinition(int definition, double value) {
    g_fake.calls.push_back({"def " + std::to_string(definition), value});
    return 1;
}

// Definitions of one kind are numbered consecutively by engine: first 263 with engine 2 is logged
// as "def 264".
int SetEngineVar(int first, int engine, double value) { return SetDefinition(first + engine - 1, value); }
int Elevator() { return g_fake.elevator; }
int Aileron() { return g_fake.aileron; }
int Rudder() { return g_fake.rudder; }
// The count check comes first because operator[] on a map would insert an entry for an engine the
// test never set.
double Throttle(int engine) { return g_fake.throttles.count(engine) ? g_fake.throttles[engine] : 0.0; }
float FakeFuelSlider() {
    const float value = g_fake.fuelSlider;
    g_fake.fuelSlider = -100.0f;
    return value;
}
// A value other than -1000 is written (and recorded) before the read.
double FakeCustomInput(int id, int value) {
    if (value != -1000) {
        g_fake.calls.push_back({"set custom " + std::to_string(id), static_cast<double>(value)});
        g_fake.customInputs[id] = value;
    }
    // A write falls through to this line, so it returns the value it has just stored.
    return g_fake.customInputs.count(id) ? g_fake.customInputs[id] : 0.0;
}
int FakeSimText(const char* text, int bytes, int seconds) {
    // A zero or negative byte count becomes size 0, which records an empty text instead of turning
    // into a huge unsigned length.
    const auto size = static_cast<std::size_t>(bytes > 0 ? bytes : 0);
    const void* end = std::memchr(text, 0, size);
    // Without a terminator inside the given bytes the text is taken whole; with 4 bytes holding A,
    // B, zero, C it is "AB".
    const std::size_t length = end != nullptr ? static_cast<const char*>(end) - text : size;
    g_fake.texts.push_back({std::string(text, length), bytes, seconds});
    return 1;
}

int FakeSetLightValue(int light, float value) {
    g_fake.calls.push_back({"set light " + std::to_string(light), value});
    return 1;
}
double GetLVar(int index) { return g_fake.lvarsByIndex.count(index) ? g_fake.lvarsByIndex[index] : 0.0; }

int SetLVarSys(int index, double value) {
    g_fake.calls.push_back({"set L#" + std::to_string(index), value});
    return 1;
}

double Brakes(int side) { return g_fake.brakes[side == 0 ? 0 : 1]; }

}  // namespace

// A read's label has a colon as its second character, so it can never match either write prefix.
std::vector<std::string> FakeExports::Reads() const {
    std::vector<std::string> out;
    for (const Call& c : calls)
        if (c.what.compare(0, 4, "set ") != 0 && c.what.compare(0, 4, "def ") != 0) out.push_back(c.what);
    return out;
}

std::vector<FakeExports::Call> FakeExports::Writes() const {
    std::vector<Call> out;
    for (const Call& c : calls)
        if (c.what.compare(0, 4, "set ") == 0 || c.what.compare(0, 4, "def ") == 0) out.push_back(c);
    return out;
}

std::vector<double> FakeExports::All(const std::string& what) const {
    std::vector<double> out;
    for (const Call& c : calls)
        if (c.what == what) out.push_back(c.value);
    return out;
}

// Searches from the newest call backwards. NaN stands for "no such call", and both Wrote and
// Written rely on that.
double FakeExports::Last(const std::string& what) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->what == what) return it->value;
    return std::nan("");
}

bool FakeExports::Wrote(const std::string& what) const { return !std::isnan(Last(what)); }

double FakeExports::Written(const std::string& what) const {
    const double value = Last(what);
    // ADD_FAILURE does not end the test; the caller goes on with NaN, which fails any equality
    // check as well.
    if (std::isnan(value)) ADD_FAILURE() << "not written: " << what;
    return value;
}

FakeExports& Fake() { return g_fake; }

void InstallFakeExports() {
    // Assigns to the same object, so references from Fake() stay valid, but answers set before
    // this call are lost.
    g_fake = FakeExports{};
    // The slots are filled by position, so the order must match the table's members. Aileron and
    // Elevator have the same signature: the compiler would not notice them swapped.
    g_sysExports = SysExportTable{FakeGetSimVarValue,
                                  FakeSetLVarValue,
                                  SetDefinition,
                                  SetEngineVar,
                                  SetDefinition,
                                  SetDefinition,
                                  Aileron,
                                  Elevator,
                                  Rudder,
                                  Throttle,
                                  FakeFuelSlider,
                                  FakeCustomInput,
                                  FakeSimText,
                                  FakeSetLightValue,
                                  GetLVar,
                                  SetLVarSys,
                                  Brakes};
}

// A record added to the model needs its line here, or its state leaks from one test into the next.
// The fake's own answers and log are left alone.
void ResetModel() {
    g_sysExports = {};
    g_shell = {};
    g_simState = {};
    g_massProperties = {};
    g_bodyState = {};
    g_dynamics = {};
    g_flightControls = {};
    g_landingGear = {};
    g_airData = {};
    g_electrical = {};
    g_electricalOxygen = {};
    g_prxData = {};
    g_fcsState = {};
    for (EngineState& e : g_engines) e = {};
    g_engineModel = {};
    g_soundFeedback = {};
    g_soundState = {};
    g_engineStart = {};
    g_cautionPanel = {};
    g_advisories = {};
    g_healthFactors = {};
    for (FailureSchedule& f : g_failureSchedule) f = {};
    g_failureEffects = {};
    g_failureOptions = {};
    g_failureModel = {};
    for (EngineMalfunctionUnit& m : g_engineMalfunctions) m = {};
    g_engineMalfunction = {};
    g_airDataComputer = {};
    g_fuel = {};
    for (EngineStartUnit& u : g_engineStartUnits) u = {};
}
