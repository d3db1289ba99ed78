// The rendering-plugin service: plug-in textures registered by name, each
// holding a reference to its plug-in until it is removed, and the
// simulator's graphics device (the software device) on which the plug-ins
// draw. Every frame each texture's plug-in gets its PreRender and Render
// call for the frame's render index; the texture is handed over in the
// render-target state. The first time a texture registered anew is drawn,
// and whenever a run asks, it is written into DIR as a PNG ("image" event):
// NAME_N.png, N counting the registrations of that name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/pdk/ref_count.h"
#include "host/pdk/render_data.h"
#include "platform/gfx.h"
#include "platform/pdk.h"
#include "simhost/event_log.h"

namespace simhost::pdkhost {

struct RenderingContext {
    EventLog* log = nullptr;
    std::function<double()> now;  // the run's time, for the record
};

class RenderingService final : public pdk::IRenderingPluginService {
public:
    struct Texture {
        std::u16string name;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        pdk::IRenderingPlugin* plugin = nullptr;
        gfx::Resource* resource = nullptr;  // RGBA8, on the service's device
        std::unique_ptr<RenderTargetObject> target;
        int registration = 1;  // of this name, counted from 1
        bool drawn = false;
        std::uint64_t writes = 0;  // of the resource, when last looked at
        bool flagsSet = false;
        std::uint8_t renderFlags = 0;  // as the plug-in last set them
        std::vector<std::string> imageRequests;
    };

    explicit RenderingService(RenderingContext context = {});
    ~RenderingService();
    RenderingService(const RenderingService&) = delete;
    RenderingService& operator=(const RenderingService&) = delete;

    pdk::Result QueryInterface(const pdk::Guid& iid, void** object) override;
    std::uint32_t AddRef() override { return refs_.Add(); }
    std::uint32_t Release() override { return refs_.Drop(); }
    pdk::Result CreatePlugInTexture(const char16_t* name, std::uint32_t width, std::uint32_t height,
                                    pdk::IRenderingPlugin* plugin) override;
    pdk::Result RemovePlugInTexture(const char16_t* name) override;

    // One render of every texture for a view (render index), after the frame's gauges and SimConnect.
    void RenderFrame(std::int32_t renderIndex);
    // What the render data's pass query answers (0 unless set).
    void SetRenderPass(std::uint32_t pass) { pass_ = pass; }
    // The folder the images go into (DIR); none: no images.
    void SetImageFolder(std::filesystem::path folder) { imageFolder_ = std::move(folder); }
    // The texture drawn into DIR/file at the end of the next render; false when no texture has the name.
    bool RequestImage(const std::string& name, const std::string& file);

    const RefCount& Refs() const { return refs_; }
    const std::vector<Texture>& Textures() const { return textures_; }
    const Texture* Find(const std::string& name) const;
    // The texture's RGBA8 texels, top row first; empty for an unknown name.
    std::vector<std::uint8_t> Pixels(const std::string& name) const;
    gfx::Device* Device() const { return device_; }
    // Forgets textures whose plug-ins lived in a module that is gone.
    void Forget();

private:
    void HandOver(Texture& texture);
    void WriteImage(const Texture& texture, const std::string& file, const std::string& why);

    RenderingContext context_;
    RefCount refs_;
    gfx::Device* device_ = nullptr;
    gfx::CommandQueue* queue_ = nullptr;
    gfx::CommandAllocator* allocator_ = nullptr;
    gfx::GraphicsCommandList* list_ = nullptr;
    std::uint32_t pass_ = 0;
    std::filesystem::path imageFolder_;
    std::vector<Texture> textures_;
    std::vector<std::pair<std::u16string, int>> registrations_;
};

}  // namespace simhost::pdkhost
