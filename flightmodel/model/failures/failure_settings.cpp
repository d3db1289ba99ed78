// The realism, the option flags and the per-system failure settings, read
// by name every frame. The option flags count as off during the first 19 s
// of running simulation; a failure time of 0 minutes means never (100,000,000
// s). A setting that is not a finite number counts as 0.
#include <cmath>

#include "flightmodel/model/enginestart/engine_start_records.h"
#include "flightmodel/model/failures/failure_parts.h"
#include "flightmodel/model/failures/failure_records.h"
#include "flightmodel/model/frame/sys_calls.h"

namespace {

constexpr double kOptionsAfterS = 19.0;  // of the engines' start-up timer
constexpr double kNeverS = 100000000.0;

struct SystemSettingNames {
    int slot;
    const char* mode;
    const char* time;
    const char* level;
};

// In the settings' own order.
constexpr SystemSettingNames kSettingNames[kPrxFailureSlots] = {
    {kPrxAirframe, "AIRFRAME_DMG_OPT", "AIRFRAME_DMG_TIME", "AIRFRAME_DMG_LVL"},
    {kPrxHtail, "HTAIL_DMG_OPT", "HTAIL_DMG_TIME", "HTAIL_DMG_LVL"},
    {kPrxAil, "AIL_DMG_OPT", "AIL_DMG_TIME", "AIL_DMG_LVL"},
    {kPrxAb, "AB_DMG_OPT", "AB_DMG_TIME", "AB_DMG_LVL"},
    {kPrxRud, "RUD_DMG_OPT", "RUD_DMG_TIME", "RUD_DMG_LVL"},
    {kPrxFlp, "FLP_DMG_OPT", "FLP_DMG_TIME", "FLP_DMG_LVL"},
    {kPrxLg, "LG_DMG_OPT", "LG_DMG_TIME", "LG_DMG_LVL"},
    {kPrxPw, "PW_DMG_OPT", "PW_DMG_TIME", "PW_DMG_LVL"},
    {kPrxHyd, "HYD_DMG_OPT", "HYD_DMG_TIME", "HYD_DMG_LVL"},
    {kPrxElec, "ELEC_DMG_OPT", "ELEC_DMG_TIME", "ELEC_DMG_LVL"},
    {kPrxSas, "SAS_DMG_OPT", "SAS_DMG_TIME", "SAS_DMG_LVL"},
};

double Setting(const char* name, const char* unit) {
    const double value = CallGetSimVarValue('L', name, unit);
    return std::isfinite(value) ? value : 0.0;
}

double FailureTimeS(double minutes) { return minutes == 0.0 ? kNeverS : minutes * 60.0; }

}  // namespace

FailureFrameValues ReadFailureSettings() {
    FailureFrameValues f{};
    f.realism = Setting("REALISM", "enum");
    const double birds = Setting("BIRDS", "bool");
    const double icing = Setting("ICING", "bool");
    const double gearEffects = Setting("LG_EFFECTS", "bool");
    const double realisticEngines = Setting("REALISTIC_ENGINES", "bool");
    const double realisticSystems = Setting("REALISTIC_SYSTEMS", "bool");
    const bool optionsOn = g_engineStart.engineStartupTimer >= kOptionsAfterS;
    f.birdsOn = optionsOn ? birds : 0.0;
    g_failureOptions =
        optionsOn ? FailureOptions{icing, gearEffects, realisticEngines, realisticSystems} : FailureOptions{};

    for (const SystemSettingNames& names : kSettingNames) {
        FailureSetting& s = f.settings[names.slot];
        s.mode = Setting(names.mode, "enum");
        s.timeS = FailureTimeS(Setting(names.time, "enum"));
        s.level = Setting(names.level, "enum");
    }
    return f;
}
