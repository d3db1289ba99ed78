// The small exports: the data block's address, pause and view. Both
// notifications go through the bound-export wrappers, so before a
// successful DLLStart they write nothing.
#include "flightmodel/model/frame/frame_records.h"
#include "flightmodel/model/frame/sys_calls.h"
#include "flightmodel/sound/sound_channels.h"
#include "interface/mod_exports.h"
#include "interface/prx_data_block.h"

// Valid from load on: ZT_ZR5B_SYS asks before DLLStart.
int GetPRXDATAAddress(void** out) {
    if (out != nullptr) *out = &g_prxData;
    return 0;
}

// Silences every sound channel on each pause notification; after the pause
// the sound step restores the volumes of the channels it drives.
int PauseCallback(bool paused) {
    if (!paused) return 0;
    SilenceAllChannels();
    return 0;
}

int View(std::uint8_t inside) {
    CallSetLVarValue("VC_ON", "bool", static_cast<double>(inside));
    return 0;
}
