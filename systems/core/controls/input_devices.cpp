// The game controllers: created once per load by the first poll, released
// by module stop. A module start after a stop in the same load finds the
// first poll done and creates nothing again, so the controllers stay gone
// until the module is loaded anew.
#include "systems/core/controls/input_devices.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/text.h"
#include "platform/win.h"
#include "systems/core/config/config_folder.h"
#include "systems/core/controls/binding_files.h"
#include "systems/core/controls/input_records.h"

namespace {

// Fills the next JoystickDevice; every controller found keeps the
// enumeration going, those beyond the 32nd are left out.
bool OnJoystickFound(const input::DeviceInstance* instance, void*) {
    InputState& in = g_input;
    if (instance == nullptr || in.joystickCount >= kMaxJoysticks) return true;
    JoystickDevice& j = in.joysticks[in.joystickCount];
    const std::string name = text::Narrow(instance->productName);
    const std::size_t n = std::min(name.size(), sizeof j.productName - 1);
    name.copy(j.productName, n);
    j.productName[n] = '\0';
    j.instanceGuid = instance->instanceGuid;
    j.device = nullptr;
    if (in.directInput->CreateDevice(instance->instanceGuid, &j.device) == platform::kOk &&
        j.device != nullptr) {
        input::DeviceCaps caps{};
        j.device->GetCapabilities(&caps);
        j.buttons = caps.buttons;
        j.hats = caps.povs;
        j.axes = caps.axes;
        j.device->SetExtendedJoystickFormat();
        j.device->SetCooperativeLevel(win::FindWindow(u"FS98MAIN", nullptr),
                                      input::DISCL_NONEXCLUSIVE | input::DISCL_BACKGROUND);
        j.device->Acquire();
    }
    ++in.joystickCount;
    return true;
}

// Every controller's binding file, in enumeration order: a later
// controller's binding of a command replaces an earlier one's.
void ReadBindingFiles() {
    InputState& in = g_input;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < in.joystickCount; ++i) {
        JoystickDevice& j = in.joysticks[i];
        const std::string path = ConfigFilePath(BindingFileName(j.instanceGuid).c_str());
        if (path.empty() || !files::ReadAll(path, bytes)) continue;
        const BindingFileResult r =
            ApplyBindingFile(bytes.data(), bytes.size(), static_cast<std::uint16_t>(i), in.bindings);
        if (r.hasFile) j.hasBindingFile = 1;
    }
}

}  // namespace

void InitDirectInput() {
    InputState& in = g_input;
    if (input::DirectInput8Create(input::kDirectInputVersion, &in.directInput) != platform::kOk ||
        in.directInput == nullptr) {
        in.directInput = nullptr;
        return;  // no controllers; the keyboard bindings still work
    }
    win::OutputDebugString("Dinput8Create\n");
    in.directInput->EnumGameControllers(OnJoystickFound, nullptr);
    win::OutputDebugString("EnumDevices\n");
    ReadBindingFiles();
}

void ReleaseInputDevices() {
    InputState& in = g_input;
    for (int i = 0; i < in.joystickCount; ++i) {
        JoystickDevice& j = in.joysticks[i];
        if (j.device == nullptr) continue;
        j.device->Unacquire();
        j.device->Release();
        j.device = nullptr;
    }
    if (in.directInput != nullptr) {
        in.directInput->Release();
        in.directInput = nullptr;
    }
}
