/*
 * Hands out the host's window token for one exact, case-sensitive class name.
 */
#include "host/ui/windows.h"

#include "host/ui/text16.h"

namespace simhost {

void* Windows::Find(const char16_t* className) const {
    return ToUtf8(className) == "FS98MAIN" ? MainWindow() : nullptr;
}

}  // namespace simhost
