// The six C exports of ZR5B_mod that ZT_ZR5B_SYS binds by name.
#pragma once

#include <cstdint>

#include "interface/export.h"

extern "C" {
ZR_EXPORT int DLLStart();
ZR_EXPORT int DLLStop();
ZR_EXPORT int GetPRXDATAAddress(void** out);
ZR_EXPORT int SimFrameCallback(double dt);
ZR_EXPORT int PauseCallback(bool paused);
ZR_EXPORT int View(std::uint8_t inside);
}

namespace mod_export {
using DLLStartFn = int (*)();
using DLLStopFn = int (*)();
using GetPRXDATAAddressFn = int (*)(void**);
using SimFrameCallbackFn = int (*)(double);
using PauseCallbackFn = int (*)(bool);
using ViewFn = int (*)(std::uint8_t);
}  // namespace mod_export
