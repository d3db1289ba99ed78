#include "host/pdk/rendering_service.h"

#include <algorithm>

namespace simhost::pdkhost {

pdk::Result RenderingService::QueryInterface(const pdk::Guid& iid, void** object) {
    if (object == nullptr) return platform::kInvalidArg;
    *object = nullptr;
    if (iid != pdk::kRenderingServiceIid) return platform::kNoInterface;
    AddRef();
    *object = static_cast<pdk::IRenderingPluginService*>(this);
    return platform::kOk;
}

pdk::Result RenderingService::CreatePlugInTexture(const char16_t* name, std::uint32_t width, std::uint32_t height,
                                                  pdk::IRenderingPlugin* plugin) {
    if (name == nullptr || plugin == nullptr || width == 0 || height == 0) return platform::kInvalidArg;
    const std::u16string key(name);
    if (std::any_of(textures_.begin(), textures_.end(), [&](const Texture& t) { return t.name == key; }))
        return platform::kFail;
    plugin->AddRef();
    textures_.push_back({key, width, height, plugin});
    return platform::kOk;
}

pdk::Result RenderingService::RemovePlugInTexture(const char16_t* name) {
    if (name == nullptr) return platform::kInvalidArg;
    const std::u16string key(name);
    const auto it = std::find_if(textures_.begin(), textures_.end(), [&](const Texture& t) { return t.name == key; });
    if (it == textures_.end()) return platform::kFail;
    pdk::IRenderingPlugin* plugin = it->plugin;
    textures_.erase(it);
    plugin->Release();
    return platform::kOk;
}

}  // namespace simhost::pdkhost
