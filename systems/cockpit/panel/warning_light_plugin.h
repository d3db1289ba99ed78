// The rendering plug-in that draws the cockpit's warning-light texture,
// "WARNLIGHTS", and the steps it draws with.
#pragma once

#include <cstdint>

#include "platform/gfx.h"
#include "platform/pdk.h"
#include "systems/cockpit/panel/warn_light_records.h"

inline constexpr const char16_t* kWarnLightsTexture = u"WARNLIGHTS";

class WLPDK final : public pdk::RenderingPlugin {
public:
    WLPDK() = default;

    // Draws the texture while the render index's context owes a redraw.
    void Render(pdk::IRenderData* data) override;
    // Keeps the device and queue of each render index, and hands over the render flags.
    void PreRender(pdk::IRenderData* data) override;

private:
    ~WLPDK() override = default;

    gfx::Device* devices_[kLightRenderIndexes] = {};       // borrowed
    gfx::CommandQueue* queues_[kLightRenderIndexes] = {};  // borrowed
};

// Makes a context's objects on its first render and whenever the target,
// device or queue change; otherwise keeps them.
void CreateWarnLightResources(WarnLightContext& context, int renderIndex, gfx::Device* device,
                              gfx::CommandQueue* queue, gfx::Resource* target);
// One redraw of the texture: black, then every light of the light table.
void DrawWarnLights(WarnLightContext& context, int renderIndex, pdk::IRenderTarget* renderTarget);
// Releases every object a context made and forgets what it borrowed.
void ReleaseWarnLightContext(WarnLightContext& context);
// The bytecode of a built-in shader (an RCDATA resource: a u32 byte count,
// then the bytes); null when the resource is missing or short.
gfx::Blob* LoadShaderBlob(std::uint16_t resourceId);
// In the frame: the named variables the renderer asked to be written.
void WriteRendererRequests();

// Module stop: the texture, the render contexts, the click sounds and the PDK objects.
void ShutdownPdk();
