/*
 * Turns the run's camera script into the window, title and camera that modules query. SetScript
 * finds or creates the camera for the script's name, updates it in place and makes it the window's
 * camera. Cameras stay in the map for the service's life, so pointers handed out earlier remain
 * valid, and their getters copy values from the script last set on them.
 */
#include "host/pdk/window_service.h"

#include "host/ui/text16.h"

namespace simhost::pdkhost {
namespace {
// The window and the camera come only from their getters; they answer to
// no interface query of their own.
pdk::Result NoInterface(void** object) {
    if (object != nullptr) *object = nullptr;
    return platform::kNoInterface;
}
}  // namespace

pdk::Result Camera::QueryInterface(const pdk::Guid&, void** object) { return NoInterface(object); }

pdk::Result Camera::GetCameraName(char16_t* buffer, std::uint32_t size) {
    if (buffer == nullptr || size == 0) return platform::kInvalidArg;
    const std::u16string name = ToUtf16(script_.name);
    std::uint32_t n = 0;
    // The n + 1 keeps room for the terminator: size 4 and the name "Cockpit" give "Coc" and a
    // zero. A shortened name still returns kOk.
    for (; n + 1 < size && n < name.size(); ++n) buffer[n] = name[n];
    buffer[n] = 0;
    return platform::kOk;
}

pdk::Result Camera::GetRotation(pdk::Float3* rotation) {
    if (rotation == nullptr) return platform::kInvalidArg;
    *rotation = {script_.rotation[0], script_.rotation[1], script_.rotation[2]};
    return platform::kOk;
}

pdk::Result Camera::GetOffset(pdk::Float3* offset) {
    if (offset == nullptr) return platform::kInvalidArg;
    *offset = {script_.offset[0], script_.offset[1], script_.offset[2]};
    return platform::kOk;
}

pdk::Result Window::QueryInterface(const pdk::Guid&, void** object) { return NoInterface(object); }

pdk::Result WindowService::QueryInterface(const pdk::Guid& iid, void** object) {
    if (object == nullptr) return platform::kInvalidArg;
    *object = nullptr;
    if (iid != pdk::kWindowServiceIid) return platform::kNoInterface;
    AddRef();
    *object = static_cast<pdk::IWindowService*>(this);
    return platform::kOk;
}

void WindowService::SetScript(const CameraScript& script) {
    script_ = script;
    // A new name inserts an empty entry, filled below. Going from A to B and back to A yields the
    // first A object again, with its reference count intact.
    std::unique_ptr<Camera>& camera = cameras_[script.name];
    if (!camera) camera = std::make_unique<Camera>();
    camera->Set(script);
    current_ = camera.get();
    // Without a title in the script GetTitle returns null, which differs from an empty title.
    std::optional<std::u16string> title;
    if (script.title) title = ToUtf16(*script.title);
    window_.Set(title, current_);
}

std::uint64_t WindowService::TotalRefs() const {
    // Each count includes the host's own 1, so a new service with its one default camera gives 3.
    // Each further camera name adds 1 without any module reference.
    std::uint64_t total = refs_.Count() + window_.Refs().Count();
    for (const auto& [name, camera] : cameras_) total += camera->Refs().Count();
    return total;
}

}  // namespace simhost::pdkhost
