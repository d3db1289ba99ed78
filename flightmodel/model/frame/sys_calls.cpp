// The bound-export wrappers. The setters report 0 whatever the export
// returns; the getters pass the export's value on.
#include "flightmodel/model/frame/sys_calls.h"

#include "flightmodel/model/frame/frame_records.h"
#include "interface/sentinels.h"
#include "platform/text.h"

namespace {

// Args take the types of the wrapper's own parameters, so a conversion to the export's types
// happens only at the call through the slot.
template <typename Fn, typename... Args>
int Set(Fn export_, Args... args) {
    if (!export_) return sentinel::kUnboundInt;
    export_(args...);
    return 0;
}

// Result is deduced from the sentinel, not from the export: the sentinel's type decides what the
// value is cast to, and a narrower one would cut the value before the wrapper returns it.
template <typename Result, typename Fn, typename... Args>
Result Get(Fn export_, Result unbound, Args... args) {
    return export_ ? static_cast<Result>(export_(args...)) : unbound;
}

// Looked up afresh at each call, so slots bound again by DLLStart take effect at once; the const
// keeps the wrappers from changing them.
const SysExportTable& X() { return g_sysExports; }

}  // namespace

double CallGetSimVarValue(char kind, const char* name, const char* unit) {
    return Get(X().GetSimVarValue, sentinel::kUnboundSimVar, kind, name, unit);
}

int CallSetLVarValue(const char* name, const char* unit, double value) {
    return Set(X().SetLVarValue, name, unit, value);
}

int CallSetVelAccSC(int definition, double value) { return Set(X().SetVelAccSC, definition, value); }

int CallSetEngineVarSC(int firstDefinition, int engine, double value) {
    return Set(X().SetEngineVarSC, firstDefinition, engine, value);
}

int CallSetFuelQuantitiesSC(int definition, double value) {
    return Set(X().SetFuelQuantitiesSC, definition, value);
}

int CallSetSimVarsSC(int definition, double value) { return Set(X().SetSimVarsSC, definition, value); }

double CallGetThrottle(int engine) { return Get(X().GetThrottle, sentinel::kUnboundDouble, engine); }

float CallFuelSlider() { return Get(X().FuelSlider, sentinel::kUnboundFuelSlider); }

double CallCustomInput(int id, double value) {
    // The conversion runs before the slot is tested: 2.9 goes out as 2, -2.9 as -2.
    return Get(X().CustomInput, sentinel::kUnboundDouble, id, text::SaturateInt32(value));
}

int CallSimText(const char* text, int byteCount, int seconds) {
    return Set(X().SimText, text, byteCount, seconds);
}

int CallSetLightValue(int light, float value) { return Set(X().SetLightValue, light, value); }

double CallGetLVarValue(int index) { return Get(X().GetLVarValue, sentinel::kUnboundDouble, index); }

int CallSetLVarValueSys(int index, double value) {
    // Uses Get although it writes, so the export's own int reaches the caller; an export that
    // returns -1 looks the same as an unbound slot.
    return Get(X().SetLVarValueSys, sentinel::kUnboundInt, index, value);
}

double CallGetBrakes(int side) { return Get(X().GetBrakes, sentinel::kUnboundDouble, side); }
