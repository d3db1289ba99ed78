// The set-up panel's Direct3D 11 objects: the device and its immediate
// context, the render target and its staging copy in the image's size, the
// three shaders, the constant buffer, the blend state and the three
// pictures. Each object is released before it is made again; a failed
// creation shows a message box and creation goes on without it.
#include <cstring>

#include "platform/win.h"
#include "platform/winui.h"
#include "systems/cockpit/panel/setup_panel_gauge.h"
#include "systems/cockpit/panel/warning_light_plugin.h"

namespace {

// Nulling the pointer lets both release lists below name the same objects without releasing one
// twice.
template <typename T>
void ReleaseObject(T*& object) {
    if (object != nullptr) object->Release();
    object = nullptr;
}

void Error(const char16_t* text) { win::MessageBox(nullptr, text, u"Error", win::MB_OK); }

// Both textures share size and format because CopyPreviewToBitmap copies one whole into the other,
// and the four bytes per pixel match its row length. Direct3D 11 lets a staging texture have no
// bind flags, so only the render texture can be drawn to and only the staging one read by the CPU.
gfx11::Texture2DDesc TargetDesc(const UVN_UI& p, bool staging) {
    gfx11::Texture2DDesc d;
    d.width = p.imageWidth;
    d.height = p.imageHeight;
    d.format = gfx11::Format::B8G8R8A8Unorm;
    d.usage = staging ? gfx11::Usage::Staging : gfx11::Usage::Default;
    d.bindFlags = staging ? 0 : gfx11::kBindRenderTarget;
    d.cpuAccessFlags = staging ? gfx11::kCpuAccessRead : 0;
    return d;
}

// Makes one shader from its resource; a missing resource leaves it out.
template <typename Shader, typename Create>
void MakeShader(std::uint16_t resource, Shader*& shader, Create create) {
    gfx::Blob* blob = LoadShaderBlob(resource);
    if (blob == nullptr) return;
    // Direct3D copies the bytecode while creating the shader, so the blob can go right after.
    create(blob->GetBufferPointer(), blob->GetBufferSize(), &shader);
    blob->Release();
}

// Colour is mixed by source alpha: 1.0 at alpha 0.25 over 0.4 gives 0.25 + 0.3 = 0.55. Both alpha
// factors are zero, so the stored alpha becomes 0 wherever something is drawn.
void MakeBlendState(UVN_UI& p) {
    gfx11::BlendDesc d;
    gfx11::RenderTargetBlendDesc& rt = d.renderTarget[0];
    rt.blendEnable = true;
    rt.srcBlend = gfx11::Blend::SrcAlpha;
    rt.destBlend = gfx11::Blend::InvSrcAlpha;
    rt.blendOp = gfx11::BlendOp::Add;
    rt.srcBlendAlpha = gfx11::Blend::Zero;
    rt.destBlendAlpha = gfx11::Blend::Zero;
    rt.blendOpAlpha = gfx11::BlendOp::Add;
    rt.writeMask = gfx11::kColorWriteAll;
    if (!platform::Succeeded(p.device->CreateBlendState(d, &p.blendState))) return;
    const float factor[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    // Bound once here and kept by the context: DrawSetupPanel sets no blend state of its own.
    p.context->OMSetBlendState(p.blendState, factor, 0xFFFFFFFFu);
}

// A null view stands for a missing resource as well as a failed decoding, so one check reports
// both. The view keeps its texture alive, which is why the texture itself is not asked for.
void MakePicture(UVN_UI& p, std::uint16_t resource, gfx11::ShaderResourceView*& view) {
    const win::Resource* r = win::FindResource(win::ThisModule(), resource, win::ResourceType::RcData);
    if (r != nullptr) gfx11::CreateWICTextureFromMemory(p.device, r->data, r->size, nullptr, &view);
    if (view == nullptr) Error(u"Failed to create texture");
}

}  // namespace

// Accepts only a hardware device of feature level 11.0, with no fallback. CreateRenderTargets and
// DrawSetupPanel test for a missing context and return.
void CreateSetupPanelDevice(UVN_UI& p) {
    const gfx11::FeatureLevel level = gfx11::FeatureLevel::Level11_0;
    gfx11::D3D11CreateDevice(nullptr, gfx11::DriverType::Hardware, nullptr, 0, &level, 1, gfx11::kSdkVersion,
                             &p.device, nullptr, &p.context);
}

// Goes from the dependent objects back to the context and the device, which come last.
void ReleaseSetupPanelObjects(UVN_UI& p) {
    for (gfx11::ShaderResourceView*& view : p.map) ReleaseObject(view);
    ReleaseObject(p.blendState);
    ReleaseObject(p.constantBuffer);
    ReleaseObject(p.pixelShader);
    ReleaseObject(p.geometryShader);
    ReleaseObject(p.vertexShader);
    ReleaseObject(p.renderTargetView);
    ReleaseObject(p.stagingTexture);
    ReleaseObject(p.renderTexture);
    ReleaseObject(p.context);
    ReleaseObject(p.device);
}

// If either the device or the context is missing, everything goes, since the other objects belong
// to the old device. CreateRenderTargets has to follow: until it has made a target view,
// DrawSetupPanel returns at once.
void CreateDeviceResources(UVN_UI& p) {
    if (p.device != nullptr && p.context != nullptr) return;
    ReleaseSetupPanelObjects(p);
    CreateSetupPanelDevice(p);
    p.drawState = kFrameWanted;
}

// Needs the image size and the device set beforehand. The old objects are released even when there
// is no device to make new ones.
void CreateRenderTargets(UVN_UI& p) {
    ReleaseObject(p.stagingTexture);
    ReleaseObject(p.renderTexture);
    ReleaseObject(p.renderTargetView);
    ReleaseObject(p.vertexShader);
    ReleaseObject(p.geometryShader);
    ReleaseObject(p.pixelShader);
    ReleaseObject(p.constantBuffer);
    ReleaseObject(p.blendState);
    for (gfx11::ShaderResourceView*& view : p.map) ReleaseObject(view);
    if (p.device == nullptr || p.context == nullptr) return;

    if (!platform::Succeeded(p.device->CreateTexture2D(TargetDesc(p, true), nullptr, &p.stagingTexture)))
        Error(u"Failed to create Render Target");
    if (!platform::Succeeded(p.device->CreateTexture2D(TargetDesc(p, false), nullptr, &p.renderTexture)))
        Error(u"Failed to create Render Target");
    if (p.renderTexture == nullptr ||
        !platform::Succeeded(p.device->CreateRenderTargetView(p.renderTexture, nullptr, &p.renderTargetView)))
        Error(u"Failed to create Render Target View");
    // A local copy of the pointer for the three lambdas to capture.
    gfx11::Device* d = p.device;
    MakeShader(110, p.vertexShader, [d](const void* b, std::size_t n, gfx11::VertexShader** s) {
        d->CreateVertexShader(b, n, s);
    });
    MakeShader(210, p.geometryShader, [d](const void* b, std::size_t n, gfx11::GeometryShader** s) {
        d->CreateGeometryShader(b, n, s);
    });
    MakeShader(310, p.pixelShader, [d](const void* b, std::size_t n, gfx11::PixelShader** s) {
        d->CreatePixelShader(b, n, s);
    });
    gfx11::BufferDesc cb;
    // Direct3D 11 takes constant buffers only in multiples of 16 bytes, so UVNCBUF must keep such
    // a size.
    cb.byteWidth = sizeof(UVNCBUF);
    cb.bindFlags = gfx11::kBindConstantBuffer;
    p.device->CreateBuffer(cb, nullptr, &p.constantBuffer);
    MakeBlendState(p);
    // The array order is the shader's slot order, because DrawSetupPanel binds all three views
    // together from slot 0.
    MakePicture(p, 401, p.map[0]);
    MakePicture(p, 402, p.map[1]);
    MakePicture(p, 403, p.map[2]);
}
