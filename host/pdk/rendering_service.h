// The rendering-plugin service: plug-in textures registered by name, each
// holding a reference to its plug-in until it is removed.
#pragma once

#include <string>
#include <vector>

#include "host/pdk/ref_count.h"
#include "platform/pdk.h"

namespace simhost::pdkhost {

class RenderingService final : public pdk::IRenderingPluginService {
public:
    struct Texture {
        std::u16string name;
        std::uint32_t width;
        std::uint32_t height;
        pdk::IRenderingPlugin* plugin;
    };

    pdk::Result QueryInterface(const pdk::Guid& iid, void** object) override;
    std::uint32_t AddRef() override { return refs_.Add(); }
    std::uint32_t Release() override { return refs_.Drop(); }
    pdk::Result CreatePlugInTexture(const char16_t* name, std::uint32_t width, std::uint32_t height,
                                    pdk::IRenderingPlugin* plugin) override;
    pdk::Result RemovePlugInTexture(const char16_t* name) override;

    const RefCount& Refs() const { return refs_; }
    const std::vector<Texture>& Textures() const { return textures_; }
    // Forgets textures whose plug-ins lived in a module that is gone.
    void Forget() { textures_.clear(); }

private:
    RefCount refs_;
    std::vector<Texture> textures_;
};

}  // namespace simhost::pdkhost
