// The module-wide records of the warning-light texture's renderer: one
// drawing context per render index of the simulator (four), each with the
// objects it draws with. Whether a context has been rendered and how many
// redraws it owes live with the light table (g_lightRedraw), which marks
// them on every light change.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/gfx.h"
#include "systems/cockpit/lighting/light_table.h"

inline constexpr std::uint32_t kWarnLightsSize = 1024;

struct WarnLightContext {
    WarnLightContext();

    gfx::Device* device;       // borrowed from the render data
    gfx::CommandQueue* queue;  // borrowed
    gfx::GraphicsCommandList* commandList;
    gfx::CommandAllocator* allocator;
    gfx::PipelineState* pipeline;
    gfx::DescriptorHeap* samplerHeap;       // 1 shader-visible sampler
    gfx::DescriptorHeap* renderTargetHeap;  // 1 render-target view
    gfx::DescriptorHeap* resourceHeap;      // 1 shader-visible view of the light map
    gfx::Resource* target;                  // borrowed: the texture "WARNLIGHTS"
    gfx::Resource* lightMap;
    gfx::Resource* vertexBuffers[2];
    gfx::RootSignature* rootSignature;
    std::int32_t currentVertexBuffer;  // 0 or 1
    std::uint32_t width;
    std::uint32_t height;
    std::uint8_t resourcesReady;
};

extern WarnLightContext g_warnLightContexts[kLightRenderIndexes];

// What the renderer asks of the simulation's frame: it runs on the
// simulator's rendering thread, where no named variable may be written.
struct RendererRequests {
    std::atomic<bool> publishIndexLights{false};  // write INDEX_LTS_KN and INDEX_LTS_KN_R
};

extern RendererRequests g_rendererRequests;
