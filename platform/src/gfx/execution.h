// The state of a command list as it executes, and the steps of a draw.
#pragma once

#include "cpu_objects.h"

namespace gfx::cpu::detail {

struct ExecutionState {
    CpuPipeline* pipeline = nullptr;
    CpuRootSignature* root = nullptr;
    CpuDescriptorHeap* heaps[2] = {};
    std::uint32_t heapCount = 0;
    static constexpr std::uint32_t kTables = 8;
    std::uint64_t tables[kTables] = {};
    bool tableSet[kTables] = {};
    Viewport viewport;
    bool hasViewport = false;
    Rect scissor;
    bool hasScissor = false;
    std::uintptr_t target = 0;
    PrimitiveTopology topology = PrimitiveTopology::PointList;
    bool hasTopology = false;
    static constexpr std::uint32_t kSlots = 4;
    VertexBufferView vertexBuffers[kSlots] = {};
};

void ExecuteDraw(CpuDevice& device, const ExecutionState& state, const cmd::Draw& draw);

// Where a draw writes: the render target's texels and the rectangle that
// the viewport, the scissor and the target's size leave.
struct RasterTarget {
    std::uint8_t* texels;
    std::uint32_t pitch;
    std::int32_t left, top, right, bottom;
    bool bgra = false;  // texels in B, G, R, A order rather than R, G, B, A
};

struct RasterSetup {
    const RasterPipeline& pipeline;
    const Viewport& viewport;
    const ShaderBindings& bindings;
    RasterTarget target;
};

// One triangle of clip-space vertices (r[0] the position); the pixels shaded.
std::uint64_t RasterizeTriangle(const RasterSetup& setup, const Register* v0, const Register* v1,
                                const Register* v2);

}  // namespace gfx::cpu::detail
