// The module's resources as the platform finds them by id: the window
// class's icon (8192) and the manifest of the activation context (2).
#include "configmenu/resource_data.h"
#include "platform/winui.h"

namespace {

const win::Resource kResources[] = {
    {win::ResourceType::Icon, 8192, kIconImage, kIconImageSize},
    {win::ResourceType::Manifest, 2, reinterpret_cast<const std::uint8_t*>(kManifest), kManifestSize},
};

struct Registration {
    Registration() { win::SetModuleResources(kResources, sizeof kResources / sizeof kResources[0]); }
} const g_registration;

}  // namespace
