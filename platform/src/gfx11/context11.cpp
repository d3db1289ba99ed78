// The software Direct3D 11 device's immediate context: binding, clearing,
// copying, mapping and the draw of a point list through a geometry shader.
#include <algorithm>
#include <cstring>

#include "../gfx/execution.h"
#include "../gfx/strip_assembler.h"
#include "objects11.h"

namespace gfx11::cpu::detail {
namespace {

// The new object gains its reference before the old one loses its own; otherwise binding the
// object already in the slot could destroy it when the slot held the last reference. Null on
// either side is allowed, and a null value empties the slot.
template <typename T>
void Rebind(T*& slot, T* value) {
    if (value != nullptr) value->AddRef();
    if (slot != nullptr) slot->Release();
    slot = value;
}

std::uint8_t Unorm(float v) {
    // The negated comparison also turns NaN into 0, so the cast below never meets it.
    if (!(v > 0.0f)) return 0;
    if (v >= 1.0f) return 255;
    return static_cast<std::uint8_t>(v * 255.0f + 0.5f);
}

// A geometry shader that reads its constant buffer, through the stream.
void RunGeometry(const gfx::cpu::ShaderProgram& gs, const Buffer11* constants, const gfx::cpu::Register* vertex,
                 gfx::cpu::detail::StripAssembler& strips) {
    // A point has a single vertex, so the shader's input array has one entry.
    const gfx::cpu::Register* in[1] = {vertex};
    // This starts a new strip and resets the vertex count, so the shader's maximum holds for each
    // point and not for the whole draw.
    strips.NextPrimitive();
    // A program that offers the entry with constants is called through it even when no buffer is
    // bound; it then receives a null pointer and size 0.
    if (gs.geometryConstants != nullptr) {
        const gfx::cpu::ConstantBuffer cb{constants != nullptr ? constants->bytes.data() : nullptr,
                                          constants != nullptr ? constants->bytes.size() : 0};
        gs.geometryConstants(cb, in, strips);
    } else {
        gs.geometry(in, strips);
    }
}

}  // namespace

// The context holds a reference to its device, which therefore outlives it.
Context11::Context11(Device11* device) : device_(device) { device_->AddRef(); }

Context11::~Context11() {
    Rebind(target_, static_cast<RenderTargetView11*>(nullptr));
    Rebind(blend_, static_cast<BlendState11*>(nullptr));
    Rebind(vs_, static_cast<Shader11<VertexShader>*>(nullptr));
    Rebind(gs_, static_cast<Shader11<GeometryShader>*>(nullptr));
    Rebind(ps_, static_cast<Shader11<PixelShader>*>(nullptr));
    Rebind(constants_, static_cast<Buffer11*>(nullptr));
    for (ShaderResourceView11*& v : views_) Rebind(v, static_cast<ShaderResourceView11*>(nullptr));
    // The device is told and released last, since giving up the context's reference may destroy
    // it.
    device_->ContextGone();
    device_->Release();
}

void Context11::ClearRenderTargetView(RenderTargetView* target, const float color[4]) {
    // The cast gives null both for a null pointer and for a view of another class, so one test
    // catches both.
    auto* view = dynamic_cast<RenderTargetView11*>(target);
    if (view == nullptr || color == nullptr) return device_->Fault("ClearRenderTargetView: no render-target view");
    Texture11* t = view->texture;
    const bool bgra = t->Desc().format == Format::B8G8R8A8Unorm;
    // The bytes are put in the texture's memory order. Opaque red becomes 255, 0, 0, 255 in an
    // RGBA texture and 0, 0, 255, 255 in a BGRA one.
    const std::uint8_t texel[4] = {Unorm(color[bgra ? 2 : 0]), Unorm(color[1]), Unorm(color[bgra ? 0 : 2]),
                                   Unorm(color[3])};
    for (std::uint32_t y = 0; y < t->Desc().height; ++y) {
        std::uint8_t* row = t->Texels() + std::size_t{y} * t->RowPitch();
        for (std::uint32_t x = 0; x < t->Desc().width; ++x) std::memcpy(row + std::size_t{x} * 4, texel, 4);
    }
}

// Only the first target is used, and a count of 0 or a null array unbinds the current one. A depth
// view is reported, but the colour target is bound all the same.
void Context11::OMSetRenderTargets(std::uint32_t count, RenderTargetView* const* targets, DepthStencilView* depth) {
    if (depth != nullptr) device_->Fault("OMSetRenderTargets: this device has no depth buffers");
    RenderTargetView11* view = count > 0 && targets != nullptr ? dynamic_cast<RenderTargetView11*>(targets[0]) : nullptr;
    Rebind(target_, view);
}

// The blend factor is ignored. A null state empties the slot, and Draw then keeps the default
// blend of its RasterPipeline.
void Context11::OMSetBlendState(BlendState* state, const float*, std::uint32_t sampleMask) {
    Rebind(blend_, dynamic_cast<BlendState11*>(state));
    sampleMask_ = sampleMask;
}

void Context11::RSSetViewports(std::uint32_t count, const Viewport* viewports) {
    // Only the first viewport is kept. A call without any clears the flag, after which Draw
    // refuses to run.
    hasViewport_ = count > 0 && viewports != nullptr;
    if (hasViewport_)
        viewport_ = {viewports[0].topLeftX, viewports[0].topLeftY, viewports[0].width,
                     viewports[0].height,   viewports[0].minDepth, viewports[0].maxDepth};
}

void Context11::UpdateSubresource(Resource* destination, std::uint32_t subresource, const void* box,
                                  const void* data, std::uint32_t, std::uint32_t) {
    auto* b = dynamic_cast<Buffer11*>(destination);
    if (b == nullptr || subresource != 0 || box != nullptr || data == nullptr)
        return device_->Fault("UpdateSubresource: only a whole constant buffer is updated");
    // The size comes from the buffer, not from the caller, so data must hold at least that many
    // bytes. The two pitches are not used.
    std::memcpy(b->bytes.data(), data, b->bytes.size());
}

// A null shader, or one of another class, leaves the stage empty, which Draw reports when it
// checks its bindings. The same holds for the geometry and pixel stages.
void Context11::VSSetShader(VertexShader* shader) { Rebind(vs_, dynamic_cast<Shader11<VertexShader>*>(shader)); }
void Context11::GSSetShader(GeometryShader* shader) {
    Rebind(gs_, dynamic_cast<Shader11<GeometryShader>*>(shader));
}
void Context11::PSSetShader(PixelShader* shader) { Rebind(ps_, dynamic_cast<Shader11<PixelShader>*>(shader)); }

void Context11::GSSetConstantBuffers(std::uint32_t startSlot, std::uint32_t count, Buffer* const* buffers) {
    // There is one constant buffer slot, so a call that starts at another slot changes nothing and
    // raises no fault.
    if (startSlot != 0 || count == 0) return;
    Rebind(constants_, buffers != nullptr ? dynamic_cast<Buffer11*>(buffers[0]) : nullptr);
}

void Context11::PSSetShaderResources(std::uint32_t startSlot, std::uint32_t count,
                                     ShaderResourceView* const* views) {
    // Views that would fall past the last slot are dropped without a fault, and a null array
    // unbinds the whole range.
    for (std::uint32_t i = 0; i < count && startSlot + i < kSlots; ++i)
        Rebind(views_[startSlot + i], views != nullptr ? dynamic_cast<ShaderResourceView11*>(views[i]) : nullptr);
}

// Runs the vertex shader over all points first, then the geometry shader point by point. Its
// strips go through the StripAssembler to RasterizeTriangle, which writes straight into the
// target's texels, so the drawing is complete on return.
void Context11::Draw(std::uint32_t vertexCount, std::uint32_t startVertex) {
    if (vs_ == nullptr || ps_ == nullptr || target_ == nullptr || !hasViewport_)
        return device_->Fault("Draw: no vertex shader, pixel shader, render target or viewport");
    if (topology_ != PrimitiveTopology::PointList || gs_ == nullptr)
        return device_->Fault("Draw: only point lists through a geometry shader are drawn");
    Texture11* rt = target_->texture;

    // The pixel shader's textures by slot, each read with the default sampler.
    gfx::cpu::ShaderBindings bindings;
    // The bindings point at these local views and at the one sampler shared by all slots, so both
    // must stay in scope until the last triangle is shaded.
    gfx::cpu::Texture2DView textures[kSlots];
    gfx::SamplerDesc sampler;
    sampler.filter = gfx::Filter::Linear;
    for (std::uint32_t i = 0; i < kSlots; ++i) {
        bindings.samplers[i] = &sampler;
        // An empty slot still has its sampler but keeps the default texture binding.
        if (views_[i] == nullptr) continue;
        Texture11* t = views_[i]->texture;
        textures[i] = {t->Texels(), t->Desc().width, t->Desc().height, t->RowPitch()};
        bindings.textures[i] = &textures[i];
    }

    gfx::cpu::detail::RasterPipeline raster;
    raster.ps = ps_->program;
    if (blend_ != nullptr) raster.blend = blend_->desc.renderTarget[0];
    raster.sampleMask = sampleMask_;
    // The rasteriser interpolates what the geometry shader emits, not the vertex shader's outputs.
    raster.rasterizedRegisters = gs_->program->outputs;

    // The viewport is cut to the target, which keeps the rasteriser's writes inside the texture.
    // Its edges are truncated to whole pixels: x = 10.5 with width 100 covers columns 10 up to,
    // but not including, 110. If nothing is left, RasterizeTriangle finds no rows or columns and
    // returns 0.
    const std::int32_t left = std::max(0, static_cast<std::int32_t>(viewport_.x));
    const std::int32_t top = std::max(0, static_cast<std::int32_t>(viewport_.y));
    const std::int32_t right =
        std::min(static_cast<std::int32_t>(rt->Desc().width), static_cast<std::int32_t>(viewport_.x + viewport_.width));
    const std::int32_t bottom = std::min(static_cast<std::int32_t>(rt->Desc().height),
                                         static_cast<std::int32_t>(viewport_.y + viewport_.height));
    // The setup refers to raster, viewport_ and bindings without copying them, and the strip
    // assembler refers to the setup in turn, so all of them must outlive the loop over the points.
    const gfx::cpu::detail::RasterSetup setup{
        raster, viewport_, bindings,
        {rt->Texels(), rt->RowPitch(), left, top, right, bottom, rt->Desc().format == Format::B8G8R8A8Unorm}};

    const std::uint32_t outputs = vs_->program->outputs;
    // Vertices lie one after another, each taking as many registers as the vertex shader outputs:
    // with 3 outputs, vertex 2 starts at register 6. Being a member, the array keeps its capacity
    // from draw to draw.
    vertices_.assign(static_cast<std::size_t>(vertexCount) * outputs, gfx::cpu::Register{});
    for (std::uint32_t i = 0; i < vertexCount; ++i) {
        // No vertex buffer is read, so the vertex number is the shader's only input and the other
        // registers are zero.
        gfx::cpu::Register in[gfx::cpu::kMaxRegisters] = {};
        in[0].u[0] = startVertex + i;  // SV_VertexID
        vs_->program->vertex(in, &vertices_[static_cast<std::size_t>(i) * outputs]);
    }
    gfx::cpu::detail::StripAssembler strips(setup, gs_->program->outputs, gs_->program->maxVertices);
    for (std::uint32_t i = 0; i < vertexCount; ++i)
        RunGeometry(*gs_->program, constants_, &vertices_[static_cast<std::size_t>(i) * outputs], strips);
    // The assembler adds up the shaded pixels over all points; NextPrimitive does not reset that
    // sum.
    device_->CountDraw(strips.pixels);
}

void Context11::CopyResource(Resource* destination, Resource* source) {
    auto* d = dynamic_cast<Texture11*>(destination);
    auto* s = dynamic_cast<Texture11*>(source);
    // Copying a texture onto itself is refused too, as memcpy must not be given overlapping
    // ranges.
    if (d == nullptr || s == nullptr || d == s || d->Desc().width != s->Desc().width ||
        d->Desc().height != s->Desc().height || d->Desc().format != s->Desc().format || d->mapped || s->mapped)
        return device_->Fault("CopyResource: textures of different sizes or formats, or mapped");
    // The two textures may have different row pitches, so each row is copied alone and only its
    // four bytes per texel are moved.
    for (std::uint32_t y = 0; y < d->Desc().height; ++y)
        std::memcpy(d->Texels() + std::size_t{y} * d->RowPitch(), s->Texels() + std::size_t{y} * s->RowPitch(),
                    std::size_t{d->Desc().width} * 4);
    device_->CountCopy();
}

Result Context11::Map(Resource* resource, std::uint32_t subresource, MapType type, std::uint32_t,
                      MappedSubresource* mapped) {
    auto* t = dynamic_cast<Texture11*>(resource);
    if (mapped == nullptr) return platform::kInvalidArg;
    *mapped = {};
    if (t == nullptr || !t->Staging() || subresource != 0 || type != MapType::Read || t->mapped) {
        device_->Fault("Map: only a staging texture is read, once at a time");
        return platform::kInvalidArg;
    }
    // The flag stays set until Unmap. Meanwhile a second Map of this texture is refused, and so is
    // a CopyResource to or from it.
    t->mapped = true;
    *mapped = {t->Texels(), t->RowPitch(), t->RowPitch() * t->Desc().height};
    return platform::kOk;
}

void Context11::Unmap(Resource* resource, std::uint32_t) {
    auto* t = dynamic_cast<Texture11*>(resource);
    // A null resource or one that is not a texture gets the same fault as a texture that was never
    // mapped.
    if (t == nullptr || !t->mapped) return device_->Fault("Unmap: the resource is not mapped");
    t->mapped = false;
}

}  // namespace gfx11::cpu::detail
