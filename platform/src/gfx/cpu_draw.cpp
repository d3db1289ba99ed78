// A draw: its checks, the input assembler, the vertex shader, the geometry
// shader's strips and the primitives of the topology, each triangle handed
// to the rasteriser.
#include <algorithm>
#include <cstring>

#include "execution.h"
#include "strip_assembler.h"

namespace gfx::cpu::detail {
namespace {

// The draw's scratch storage, kept from draw to draw.
thread_local std::vector<Register> t_vertices;

// Missing components keep the default (0, 0, 0, 1), so a single float 5 arrives as (5, 0, 0, 1).
// An element is read whole or not at all: with 12 of its 16 bytes left, the default is returned.
Register Fetch(const std::uint8_t* bytes, std::uint64_t available, Format format) {
    Register r{{0.0f, 0.0f, 0.0f, 1.0f}};
    const std::uint64_t size = format == Format::R32G32B32A32Float ? 16 : 4;
    if (bytes == nullptr || available < size) return r;  // outside the buffer: zeros, as a device reads them
    if (format == Format::R32G32B32A32Float) {
        // Copied with memcpy because strides and offsets come from the caller and need not align
        // the element.
        std::memcpy(r.f, bytes, 16);
    } else {
        std::memcpy(&r.u[0], bytes, 4);
        // An integer register needs the integer 1 in its last component, not the bit pattern of
        // 1.0f set above.
        if (format == Format::R32Uint) r.u[3] = 1;
    }
    return r;
}

// Passes the condition through, so checks can be chained with ||. The chain stops at the first
// failure, which counts one fault per refused draw and lets later checks rely on earlier ones,
// such as a non-null pipeline.
bool Check(CpuDevice& device, bool ok, const char* what) {
    if (!ok) device.Fault(std::string("DrawInstanced: ") + what);
    return ok;
}

// Textures and samplers by register, from the descriptor tables the pixel shader sees.
bool Bind(CpuDevice& device, const ExecutionState& s, ShaderBindings& b,
          Texture2DView (&views)[ShaderBindings::kSlots]) {
    const auto& tables = s.root->tables;
    for (std::size_t p = 0; p < tables.size(); ++p) {
        const CpuRootSignature::Table& table = tables[p];
        // Tables meant for other stages are skipped before the test below, so leaving them unset
        // is no fault.
        if (table.visibility != ShaderVisibility::Pixel && table.visibility != ShaderVisibility::All)
            continue;
        // The index is compared with kTables first, because tableSet has no entry beyond it.
        if (!Check(device, p < ExecutionState::kTables && s.tableSet[p],
                   "a root descriptor table is not set"))
            return false;
        // The handle runs on through all ranges of the table without being reset. With ranges of 2
        // and 3 descriptors, the second begins at descriptor 2, whatever base registers the ranges
        // name.
        std::uint64_t handle = s.tables[p];
        for (const DescriptorRange& range : table.ranges)
            for (std::uint32_t i = 0; i < range.count; ++i, handle += sizeof(Descriptor)) {
                Descriptor* d = nullptr;
                // Only the heaps bound by the list are searched, not all heaps of the device as
                // DescriptorAt does. A valid handle into an unbound heap is therefore a fault.
                for (std::uint32_t h = 0; h < s.heapCount && d == nullptr; ++h)
                    if (s.heaps[h] != nullptr && s.heaps[h]->GetDesc().shaderVisible)
                        d = s.heaps[h]->At(handle);
                if (!Check(device, d != nullptr, "a descriptor table lies in no bound shader-visible heap"))
                    return false;
                const std::uint32_t slot = range.baseRegister + i;
                if (range.type == DescriptorRangeType::Sampler) {
                    if (!Check(device, d->kind == Descriptor::Kind::Sampler,
                               "a sampler slot holds no sampler"))
                        return false;
                    // The binding points into the heap slot and is not a copy, so the heap must
                    // stay unchanged until the draw is done.
                    b.samplers[slot] = &d->sampler;
                    continue;
                }
                // A descriptor holds no reference to its texture, so the pointer is looked up
                // among the live resources before use. A texture released after its view was
                // written ends here as a fault.
                CpuResource* r =
                    d->kind == Descriptor::Kind::ShaderResource ? device.Own(d->resource) : nullptr;
                if (!Check(device, r != nullptr, "a texture slot holds no live shader-resource view"))
                    return false;
                // States are bit sets, so a texture that is readable in several ways passes the
                // bit test. The common state is compared as a whole.
                if (!Check(device, r->state == kStateCommon || (r->state & kStatePixelShaderResource) != 0,
                           "a texture is not readable by pixel shaders"))
                    return false;
                // The view is kept in the caller's array because the binding stores its address.
                // ExecuteDraw declares both side by side so that they last through rasterisation.
                views[slot] = r->View();
                b.textures[slot] = &views[slot];
            }
    }
    return true;
}

}  // namespace

// All checks come before the first vertex is shaded, so a refused draw reports a fault and leaves
// the target, its write count and the draw statistics as they were.
void ExecuteDraw(CpuDevice& device, const ExecutionState& s, const cmd::Draw& draw) {
    CpuPipeline* p = s.pipeline;
    if (!Check(device, p != nullptr, "no pipeline") ||
        !Check(device, s.root == p->root, "the root signature is not the pipeline's") ||
        !Check(device, s.hasViewport && s.hasScissor, "no viewport or scissor rectangle") ||
        !Check(device, s.hasTopology, "no primitive topology"))
        return;
    const bool points = s.topology == PrimitiveTopology::PointList;
    // Comparing two booleans refuses a mismatch either way: points with a triangle pipeline, or
    // triangles with a point pipeline.
    if (!Check(device, points == (p->topologyType == PrimitiveTopologyType::Point),
               "the topology does not match the pipeline's") ||
        !Check(device, points == (p->gs != nullptr),
               "points are drawn through a geometry shader, triangles without"))
        return;
    // The target is stored as a handle and resolved now, at execution. If its slot was rewritten
    // or its texture released since recording, this sees the present state.
    const Descriptor* target = device.DescriptorAt(s.target);
    CpuResource* rt = target != nullptr && target->kind == Descriptor::Kind::RenderTarget
                          ? device.Own(target->resource)
                          : nullptr;
    if (!Check(device, rt != nullptr, "no render target") ||
        !Check(device, (rt->state & kStateRenderTarget) != 0,
               "the render target is not in the render-target state") ||
        !Check(device, target->format == p->targetFormat, "the render target's format is not the pipeline's"))
        return;
    ShaderBindings bindings;
    Texture2DView views[ShaderBindings::kSlots];
    if (!Bind(device, s, bindings, views)) return;

    // The vertex buffers' bytes, checked once.
    const std::uint8_t* buffers[ExecutionState::kSlots] = {};
    // Indexed by input slot, not by element. Elements that share a slot repeat the check and store
    // the same values.
    std::uint64_t sizes[ExecutionState::kSlots] = {};
    for (const InputElementDesc& e : p->inputs) {
        if (!Check(device, e.inputSlot < ExecutionState::kSlots, "an input slot out of range")) return;
        const VertexBufferView& view = s.vertexBuffers[e.inputSlot];
        std::uint64_t left = 0;
        // A zero or stale address matches no buffer and is reported. Upload buffers pass the state
        // test below by their heap, since they are created in the generic-read state.
        CpuResource* buffer = device.BufferAt(view.bufferLocation, &left);
        if (!Check(device, buffer != nullptr, "a vertex buffer is not a buffer of this device") ||
            !Check(device,
                   (buffer->state & kStateVertexAndConstantBuffer) != 0 || buffer->Heap() == HeapType::Upload,
                   "a vertex buffer is not in a vertex-buffer state"))
            return;
        buffers[e.inputSlot] = reinterpret_cast<const std::uint8_t*>(view.bufferLocation);
        // The readable size ends at the view or at the buffer, whichever comes first: a view of
        // 256 bytes with 100 left in the buffer yields 100.
        sizes[e.inputSlot] = std::min<std::uint64_t>(left, view.sizeInBytes);
    }

    const std::uint32_t outputs = p->vs->outputs;
    // Shaded vertices lie one after another, each taking outputs registers. Three vertices of 4
    // outputs need 12 registers, and the third starts at 8. The index is widened first so that the
    // product is not cut to 32 bits.
    t_vertices.resize(static_cast<std::size_t>(draw.vertexCount) * outputs);
    for (std::uint32_t i = 0; i < draw.vertexCount; ++i) {
        Register in[kMaxRegisters] = {};
        for (std::size_t k = 0; k < p->inputs.size(); ++k) {
            const InputElementDesc& e = p->inputs[k];
            const VertexBufferView& view = s.vertexBuffers[e.inputSlot];
            // The offset counts from the start of the view. Vertex 3 with stride 20 and element
            // offset 16 starts at 76; in a view of 80 bytes that leaves 4, enough for one float.
            const std::uint64_t at =
                static_cast<std::uint64_t>(draw.firstVertex + i) * view.strideInBytes + e.alignedByteOffset;
            const std::uint64_t size = sizes[e.inputSlot];
            // Both uses of the comparison matter: they keep the pointer inside the buffer and stop
            // the unsigned difference from wrapping when the offset is past the end.
            in[k] =
                Fetch(at < size ? buffers[e.inputSlot] + at : nullptr, at < size ? size - at : 0, e.format);
        }
        p->vs->vertex(in, &t_vertices[static_cast<std::size_t>(i) * outputs]);
    }

    // The drawn area is the overlap of target, scissor and viewport, with right and bottom one
    // past the last pixel. A target 800 wide, a viewport from 100 with width 300 and a scissor
    // from 50 to 350 give 100 to 350. Viewport edges are truncated to whole pixels.
    const std::int32_t left = std::max({0, s.scissor.left, static_cast<std::int32_t>(s.viewport.x)});
    const std::int32_t top = std::max({0, s.scissor.top, static_cast<std::int32_t>(s.viewport.y)});
    const std::int32_t right = std::min({static_cast<std::int32_t>(rt->Width()), s.scissor.right,
                                         static_cast<std::int32_t>(s.viewport.x + s.viewport.width)});
    const std::int32_t bottom = std::min({static_cast<std::int32_t>(rt->Height()), s.scissor.bottom,
                                          static_cast<std::int32_t>(s.viewport.y + s.viewport.height)});
    // The target's bytes can be passed as they are, because its view was limited to RGBA8, which
    // is stored undecoded.
    const RasterSetup setup{
        *p, s.viewport, bindings, {rt->Bytes().data(), rt->RowPitch(), left, top, right, bottom}};
    const ShaderProgram* last = p->gs != nullptr ? p->gs : p->vs;
    StripAssembler strips(setup, last->outputs, p->gs != nullptr ? p->gs->maxVertices : 0xFFFFFFFFu);
    const auto vertex = [&](std::uint32_t i) { return &t_vertices[static_cast<std::size_t>(i) * outputs]; };
    // The vertices were shaded once before this loop, and each instance draws the same results
    // again. Zero instances draw nothing but still count as a draw.
    for (std::uint32_t instance = 0; instance < draw.instanceCount; ++instance) {
        if (p->gs != nullptr && points) {
            for (std::uint32_t i = 0; i < draw.vertexCount; ++i) {
                const Register* in[1] = {vertex(i)};
                // Called before the vertices of each point are emitted, just as it is before those
                // of each strip instance below.
                strips.NextPrimitive();
                p->gs->geometry(in, strips);
            }
        } else if (s.topology == PrimitiveTopology::TriangleList) {
            // Vertices left over at the end are ignored: with 7 vertices, triangles start at 0 and
            // 3, and vertex 6 is not used. The pixels are added to the assembler's counter so that
            // one total serves all topologies.
            for (std::uint32_t i = 0; i + 2 < draw.vertexCount; i += 3)
                strips.pixels += RasterizeTriangle(setup, vertex(i), vertex(i + 1), vertex(i + 2));
        } else {
            strips.NextPrimitive();
            for (std::uint32_t i = 0; i < draw.vertexCount; ++i) strips.Append(vertex(i));
        }
    }
    // Counted once per draw, even when no pixel was covered.
    ++rt->writes;
    device.CountDraw(strips.pixels, s.vertexBuffers[0].bufferLocation);
}

}  // namespace gfx::cpu::detail
