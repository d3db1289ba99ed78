// The flight model's own code for one frame, linked in and bound to
// exports that answer at once from constants (level flight at 300 kt near
// sea level, both engines running) and allocate nothing. Beside
// BM_FlightModelFrame, whose allocations are those of the fake systems
// module and the host it calls, this shows what the module itself costs and
// that it allocates nothing.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "bench/allocation_counter.h"
#include "bench/frame_counters.h"
#include "flightmodel/model/engines/engine_records.h"
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/tables/table_groups.h"
#include "interface/mod_exports.h"

namespace {

constexpr double kDt = 1.0 / 60.0;

struct Answer {
    const char* name;
    double value;
};

// Level flight at 300 kt near sea level with both engines burning at 90 %:
// what the frame reads; everything else reads 0.
const Answer kAnswers[] = {
    {"SIM_ON", 1.0},
    {"VELOCITY BODY Z", 154.3},
    {"RELATIVE WIND VELOCITY BODY Z", 154.3},
    {"VELOCITY BODY Y", -8.0},
    {"RELATIVE WIND VELOCITY BODY Y", -8.0},
    {"TOTAL WEIGHT", 5000.0},
    {"CG PERCENT", 0.25},
    {"TOTAL WEIGHT ROLL MOI", 1438.0},
    {"TOTAL WEIGHT PITCH MOI", 25874.0},
    {"TOTAL WEIGHT YAW MOI", 26779.0},
    {"TOTAL WEIGHT CROSS COUPLED MOI", -80.0},
    {"PLANE ALT ABOVE GROUND", 1000.0},
    {"PLANE ALTITUDE", 1000.0},
    {"AIRSPEED MACH", 0.4535},
    {"DYNAMIC PRESSURE", 14588.0},
    {"AMBIENT TEMPERATURE", 15.0},
    {"AMBIENT PRESSURE", 101325.0},
    {"AMBIENT DENSITY", 1.225},
    {"GENERAL ENG COMBUSTION:1", 1.0},
    {"GENERAL ENG COMBUSTION:2", 1.0},
    {"TURB ENG CORRECTED N2:1", 90.0},
    {"TURB ENG CORRECTED N2:2", 90.0},
    {"GENERAL ENG EXHAUST GAS TEMPERATURE:1", 520.0},
    {"GENERAL ENG EXHAUST GAS TEMPERATURE:2", 520.0},
};

// The answers by name in an open-addressing table, so that a read costs a
// hash of its name and a comparison, whatever the number of answers (a
// search through them all weighed on the figure like a quarter of the
// frame). The hash mixes the length with the first and the last eight
// bytes, where the names differ.
class AnswerTable {
public:
    AnswerTable() {
        for (const Answer& a : kAnswers) {
            std::size_t i = Hash(a.name) & kMask;
            while (slots_[i] != nullptr) i = (i + 1) & kMask;
            slots_[i] = &a;
        }
    }
    double Find(const char* name) const {
        for (std::size_t i = Hash(name) & kMask; slots_[i] != nullptr; i = (i + 1) & kMask)
            if (std::strcmp(slots_[i]->name, name) == 0) return slots_[i]->value;
        return 0.0;
    }

private:
    static constexpr std::size_t kMask = 255;  // far more slots than answers: probes stay short
    static std::uint64_t Bytes8(const char* s, std::size_t n) {
        std::uint64_t v = 0;
        std::memcpy(&v, s, n < 8 ? n : 8);
        return v;
    }
    static std::size_t Hash(const char* s) {
        const std::size_t n = std::strlen(s);
        const std::uint64_t h = (Bytes8(s, n) * 0x9E3779B97F4A7C15ull) ^
                                (Bytes8(s + (n > 8 ? n - 8 : 0), n) * 0xC2B2AE3D27D4EB4Full) ^ n;
        return static_cast<std::size_t>(h ^ (h >> 29));
    }
    const Answer* slots_[kMask + 1] = {};
};
const AnswerTable kAnswerTable;

double GetSimVarValue(char, const char* name, const char*) { return kAnswerTable.Find(name); }
int SetLVarValue(const char*, const char*, double) { return 0; }
int SetDefinition(int, double) { return 0; }
int SetEngineVar(int, int, double) { return 0; }
int Axis() { return 0; }
double Throttle(int) { return 75.0; }
float FuelSlider() { return -100.0f; }
// Both engine run switches on; every other cockpit input at rest.
double CustomInput(int id, int) { return id == 7 || id == 8 ? 1.0 : 0.0; }
int SimText(const char*, int, int) { return 0; }
int SetLightValue(int, float) { return 0; }
double GetLVarValue(int) { return 0.0; }
int SetLVarValueSys(int, double) { return 0; }
double GetBrakes(int) { return 0.0; }

void BM_FlightModelFrameOwnCode(benchmark::State& state) {
    g_sysExports = SysExportTable{GetSimVarValue,  SetLVarValue, SetDefinition, SetEngineVar,  SetDefinition,
                                  SetDefinition,   Axis,         Axis,          Axis,          Throttle,
                                  FuelSlider,      CustomInput,  SimText,       SetLightValue, GetLVarValue,
                                  SetLVarValueSys, GetBrakes};
    BuildEngineTables();
    BuildAeroTables();
    BuildFcsTables();
    BuildAirDataTables();
    g_shell.started = true;
    for (int i = 0; i < 8; ++i) SimFrameCallback(kDt);
    if (!(g_engines[0].thrustN > 0.0 && g_engines[1].thrustN > 0.0))
        state.SkipWithError("the engines give no thrust");
    const std::uint64_t before = AllocationCount();
    for (auto _ : state) SimFrameCallback(kDt);
    ReportFrameCounters(state, kDt, AllocationCount() - before);
    g_shell.started = false;
    FreeEngineTables();
    FreeAeroTables();
    FreeFcsTables();
    FreeAirDataTables();
}
BENCHMARK(BM_FlightModelFrameOwnCode)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
