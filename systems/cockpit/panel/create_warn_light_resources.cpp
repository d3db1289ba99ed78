// The objects of a drawing context, made on its first render and again
// whenever the render data brings another target texture together with
// another device or queue.
#include <cfloat>
#include <iterator>

#include "platform/win.h"
#include "platform/winui.h"
#include "systems/cockpit/panel/warning_light_plugin.h"

namespace {

constexpr std::uint16_t kVertexShader = 100;
constexpr std::uint16_t kGeometryShader = 200;
constexpr std::uint16_t kPixelShader = 300;
constexpr std::uint16_t kLightMap = 400;
// Covers the table's whole record array, which DrawWarnLights copies into one of these buffers in
// a single memcpy.
constexpr std::uint32_t kVertexBufferBytes = sizeof(LightTable::records);

// Clearing the pointer after the release lets ReleaseWarnLightContext run again on a context that
// is already empty or only partly built.
template <typename T>
void ReleaseAndClear(T*& object) {
    if (object != nullptr) object->Release();
    object = nullptr;
}

// Each heap has room for one descriptor, so its start handle is the only slot used. The result
// stays null when the creation yields nothing, which the sampler and light-map steps check.
gfx::DescriptorHeap* MakeHeap(gfx::Device* device, gfx::DescriptorHeapType type, bool shaderVisible) {
    gfx::DescriptorHeap* heap = nullptr;
    device->CreateDescriptorHeap({type, 1, shaderVisible}, &heap);
    return heap;
}

// Point filtering with clamped edges reads single texels of the light map and blends no neighbours
// into a light.
void CreateSampler(WarnLightContext& c) {
    c.samplerHeap = MakeHeap(c.device, gfx::DescriptorHeapType::Sampler, true);
    if (c.samplerHeap == nullptr) return;
    gfx::SamplerDesc s;
    s.filter = gfx::Filter::Point;
    s.addressU = s.addressV = s.addressW = gfx::AddressMode::Clamp;
    s.mipLodBias = 0.0f;
    s.maxAnisotropy = 1;
    s.comparison = gfx::Comparison::Always;
    s.minLod = 0.0f;
    s.maxLod = FLT_MAX;
    c.device->CreateSampler(s, c.samplerHeap->GetCpuStart());
}

// Two equal buffers, because DrawWarnLights alternates between them. Direct3D 12 requires
// upload-heap resources to stay in the generic-read state, so the draw maps and writes them
// without a barrier.
void CreateVertexBuffers(WarnLightContext& c) {
    gfx::ResourceDesc buffer;
    buffer.width = kVertexBufferBytes;
    for (gfx::Resource*& vb : c.vertexBuffers)
        c.device->CreateCommittedResource(gfx::HeapType::Upload, buffer, gfx::kStateGenericRead, &vb);
}

// The light map from its DDS resource, uploaded through the stored queue
// and waited for.
bool CreateLightMap(WarnLightContext& c) {
    const win::Resource* dds = win::FindResource(win::ThisModule(), kLightMap, win::ResourceType::RcData);
    if (dds == nullptr) return false;
    gfx::ResourceUploadBatch batch(c.device);
    if (!platform::Succeeded(batch.Begin())) return false;
    // The batch is ended only if the texture was created. A failure of either step drops the
    // texture, so a null lightMap is the one sign of failure the return value needs.
    if (!platform::Succeeded(
            gfx::CreateDDSTextureFromMemory(c.device, batch, dds->data, dds->size, &c.lightMap)) ||
        !platform::Succeeded(batch.End(c.queue)))
        ReleaseAndClear(c.lightMap);
    return c.lightMap != nullptr;
}

// Needs a light map: it reads the texture's description without a check, so it must run after
// CreateLightMap has succeeded. Taking the format from the texture keeps the view right if the DDS
// file changes its format.
void CreateLightMapView(WarnLightContext& c) {
    c.resourceHeap = MakeHeap(c.device, gfx::DescriptorHeapType::ShaderResource, true);
    if (c.resourceHeap == nullptr) return;
    gfx::ShaderResourceViewDesc view;
    view.format = c.lightMap->GetDesc().format;
    view.mipLevels = 1;
    c.device->CreateShaderResourceView(c.lightMap, &view, c.resourceHeap->GetCpuStart());
}

// The light map in t0 and its sampler in s0, for the pixel shader only.
void CreateRootSignature(WarnLightContext& c) {
    // Asks for version 1.1 and falls back to 1.0 when the query fails, since the description must
    // carry a version the runtime knows.
    gfx::FeatureDataRootSignature feature;
    feature.highestVersion = gfx::RootSignatureVersion::V1_1;
    if (!platform::Succeeded(
            c.device->CheckFeatureSupport(gfx::Feature::RootSignature, &feature, sizeof feature)))
        feature.highestVersion = gfx::RootSignatureVersion::V1_0;
    const gfx::DescriptorRange map{gfx::DescriptorRangeType::ShaderResource, 1, 0, 0};
    const gfx::DescriptorRange sampler{gfx::DescriptorRangeType::Sampler, 1, 0, 0};
    // The order fixes the root indices: 0 is the light map and 1 the sampler, the numbers
    // DrawWarnLights passes when it sets the two tables. The description only points at these
    // local arrays, so they must outlive the creation call.
    const gfx::RootParameter parameters[] = {{&map, 1, gfx::ShaderVisibility::Pixel},
                                             {&sampler, 1, gfx::ShaderVisibility::Pixel}};
    gfx::RootSignatureDesc desc;
    desc.version = feature.highestVersion;
    desc.parameters = parameters;
    desc.parameterCount = 2;
    // The input layout must be allowed because the lights come in as vertices, and stream output
    // because the pipeline declares it. The denied stages use neither table.
    desc.flags = gfx::kRootAllowInputLayout | gfx::kRootDenyVertexShaderAccess |
                 gfx::kRootDenyHullShaderAccess | gfx::kRootDenyDomainShaderAccess |
                 gfx::kRootAllowStreamOutput;
    c.device->CreateRootSignature(desc, &c.rootSignature);
}

gfx::ShaderBytecode Bytecode(gfx::Blob* blob) {
    if (blob == nullptr) return {};
    return {blob->GetBufferPointer(), blob->GetBufferSize()};
}

// Lights as points ("POS", "TP", "BRIGHT": the light record), expanded to
// rectangles; each pixel the brighter of what it holds and the light.
void CreatePipeline(WarnLightContext& c) {
    gfx::Blob* vs = LoadShaderBlob(kVertexShader);
    gfx::Blob* gs = LoadShaderBlob(kGeometryShader);
    gfx::Blob* ps = LoadShaderBlob(kPixelShader);
    const gfx::StreamOutputEntry outputs[] = {
        {0, "SV_POSITION", 0, 0, 4, 0}, {0, "TEXCOORD", 0, 0, 2, 0}, {0, "COLOR", 0, 0, 1, 0}};
    // The byte offsets follow the light record: four floats fill bytes 0 to 15, the 32-bit integer
    // 16 to 19 and the brightness float 20 to 23. A change to LightRecord must be repeated here,
    // or the shader reads the wrong fields.
    const gfx::InputElementDesc inputs[] = {{"POS", 0, gfx::Format::R32G32B32A32Float, 0, 0},
                                            {"TP", 0, gfx::Format::R32Uint, 0, 16},
                                            {"BRIGHT", 0, gfx::Format::R32Float, 0, 20}};
    gfx::GraphicsPipelineDesc desc;
    desc.rootSignature = c.rootSignature;
    desc.vs = Bytecode(vs);
    desc.gs = Bytecode(gs);
    desc.ps = Bytecode(ps);
    desc.streamOutput = {outputs, 3, 0, 0};
    // Max ignores the blend factors and compares source and target per channel: 0.3 drawn over 0.8
    // leaves 0.8. Overlapping lights therefore give the same picture in whatever order the table
    // lists them.
    for (gfx::RenderTargetBlendDesc& target : desc.blend.renderTarget)
        target = {true,
                  gfx::Blend::One,
                  gfx::Blend::Zero,
                  gfx::BlendOp::Max,
                  gfx::Blend::One,
                  gfx::Blend::Zero,
                  gfx::BlendOp::Max,
                  gfx::kColorWriteAll};
    desc.sampleMask = 0xFFFFFFFFu;
    desc.rasterizer = {gfx::FillMode::Solid, gfx::CullMode::Back, false, true};
    // Without depth or stencil the draw needs to bind only the render target.
    desc.depthStencil = {false, false};
    desc.inputLayout = {inputs, static_cast<std::uint32_t>(std::size(inputs))};
    desc.topologyType = gfx::PrimitiveTopologyType::Point;
    desc.renderTargetCount = 1;
    // Has to agree with the format of the target texture, because DrawWarnLights makes its view
    // without naming a format of its own.
    desc.renderTargetFormats[0] = gfx::Format::R8G8B8A8Unorm;
    desc.sampleCount = 1;
    c.device->CreateGraphicsPipelineState(desc, &c.pipeline);
    // The description points into the blobs, so they are released only after the pipeline has been
    // created.
    for (gfx::Blob* blob : {vs, gs, ps})
        if (blob != nullptr) blob->Release();
}

// The list is made open and closed at once; each draw resets it.
void CreateCommandObjects(WarnLightContext& c) {
    // Not shader-visible, as Direct3D 12 allows no such render-target heap. Its single slot is
    // rewritten by each draw with the view of the current target.
    c.renderTargetHeap = MakeHeap(c.device, gfx::DescriptorHeapType::RenderTarget, false);
    c.device->CreateCommandAllocator(gfx::CommandListType::Direct, &c.allocator);
    if (c.allocator == nullptr) return;
    c.device->CreateCommandList(gfx::CommandListType::Direct, c.allocator, c.pipeline, &c.commandList);
    if (c.commandList != nullptr) c.commandList->Close();
}

}  // namespace

// Releases what the context made itself. Device, queue and target are left as they are, which lets
// CreateWarnLightResources store the new ones before it calls this.
void ReleaseWarnLightContext(WarnLightContext& c) {
    ReleaseAndClear(c.commandList);
    ReleaseAndClear(c.renderTargetHeap);
    ReleaseAndClear(c.allocator);
    ReleaseAndClear(c.pipeline);
    ReleaseAndClear(c.samplerHeap);
    ReleaseAndClear(c.resourceHeap);
    ReleaseAndClear(c.rootSignature);
    ReleaseAndClear(c.lightMap);
    ReleaseAndClear(c.vertexBuffers[0]);
    ReleaseAndClear(c.vertexBuffers[1]);
    c.resourcesReady = 0;
}

// Compares the incoming target with the stored one before overwriting it, since both the owed
// redraws and the choice between keeping and rebuilding depend on that difference.
void CreateWarnLightResources(WarnLightContext& c, int renderIndex, gfx::Device* device,
                              gfx::CommandQueue* queue, gfx::Resource* target) {
    c.width = kWarnLightsSize;
    c.height = kWarnLightsSize;
    g_lightRedraw.created[renderIndex].store(1, std::memory_order_release);
    // A target that is new to the context holds nothing drawn yet: it owes
    // the two redraws of a light change.
    if (target != c.target) g_lightRedraw.counter[renderIndex].store(2, std::memory_order_release);
    // Say the objects were built for target A, device D and queue Q. A again keeps them; B with D
    // and Q only swaps the target, as no object here depends on it; B with another device or queue
    // falls through to the rebuild. A null target equal to the stored one falls through too.
    if ((target == c.target && target != nullptr) ||
        (target != c.target && device == c.device && queue == c.queue)) {
        c.target = target;
        c.resourcesReady = 1;
        return;
    }
    // Stored first because the creation steps below take the device and queue from the context.
    c.target = target;
    c.device = device;
    c.queue = queue;
    ReleaseWarnLightContext(c);
    // Only a flag is raised here: WriteRendererRequests takes it on the simulation's thread and
    // writes the variables there. Several rebuilds before that merge into one publication.
    g_rendererRequests.publishIndexLights.store(true, std::memory_order_release);
    if (device == nullptr || queue == nullptr) return;  // nothing to make the objects on
    // The order matters from the light map on: its view needs the texture, the pipeline needs the
    // root signature, and the command list is created with the pipeline.
    CreateSampler(c);
    CreateVertexBuffers(c);
    if (!CreateLightMap(c)) {
        win::MessageBox(nullptr, u"Failed to create texture", u"Error", win::MB_OK);
        return;
    }
    CreateLightMapView(c);
    CreateRootSignature(c);
    CreatePipeline(c);
    CreateCommandObjects(c);
    c.resourcesReady = 1;
}
