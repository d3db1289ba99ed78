// The imaging library needs no start-up here: nothing draws with it.
#include "platform/win.h"

namespace win {

bool GdiplusStartup(std::uintptr_t* token) {
    if (token) *token = 1;
    return true;
}

}  // namespace win
