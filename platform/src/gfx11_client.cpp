// Direct3D 11 device creation, which the simulator's machine serves (here:
// the host), and the PNG texture loader over its image decoder.
#include <new>
#include <vector>

#include "platform/gfx11.h"
#include "services.h"

namespace gfx11 {

using platform::HostServices;
using platform::detail::CallHostOr;

// Checks the request, asks the host for a device and context, and passes on those the caller
// wants. The unnamed parameters are ignored.
Result D3D11CreateDevice(void*, DriverType driverType, void*, std::uint32_t, const FeatureLevel* featureLevels,
                         std::uint32_t featureLevelCount, std::uint32_t, Device** device,
                         FeatureLevel* featureLevel, DeviceContext** context) {
    if (driverType != DriverType::Hardware) return platform::kInvalidArg;
    // A missing or empty list accepts the default level. Otherwise 11_0 may stand at any position:
    // a list with it in second place passes, and one without it returns kFail.
    bool level11 = featureLevels == nullptr || featureLevelCount == 0;
    for (std::uint32_t i = 0; i < featureLevelCount && featureLevels != nullptr; ++i)
        level11 = level11 || featureLevels[i] == FeatureLevel::Level11_0;
    if (!level11) return platform::kFail;
    Device* d = nullptr;
    DeviceContext* c = nullptr;
    // The first argument is the result when no host can answer the call.
    const Result r = CallHostOr<&HostServices::create_d3d11_device>(platform::kFail, &d, &c);
    // Success counts just when both objects arrive. If one is missing, the other is released so it
    // does not leak, and a success code is replaced by kFail.
    if (!platform::Succeeded(r) || d == nullptr || c == nullptr) {
        if (d != nullptr) d->Release();
        if (c != nullptr) c->Release();
        return platform::Succeeded(r) ? platform::kFail : r;
    }
    if (featureLevel != nullptr) *featureLevel = FeatureLevel::Level11_0;
    // Both outputs are optional. A reference the caller does not take is released here, so passing
    // null for both merely tests whether creation works.
    if (device != nullptr) *device = d; else d->Release();
    if (context != nullptr) *context = c; else c->Release();
    return platform::kOk;
}

// Decodes the image to RGBA and makes a shader-resource texture from it, with an optional view.
// The outputs are cleared first, so an early return leaves them null.
Result CreateWICTextureFromMemory(Device* device, const std::uint8_t* data, std::size_t size, Resource** texture,
                                  ShaderResourceView** view) {
    if (texture != nullptr) *texture = nullptr;
    if (view != nullptr) *view = nullptr;
    if (device == nullptr || data == nullptr || size == 0) return platform::kInvalidArg;
    std::uint32_t width = 0, height = 0;
    // The first decode passes no pixel buffer and just obtains the size; the second, below, fills
    // a buffer allocated from it.
    if (!CallHostOr<&HostServices::decode_png>(false, data, size, &width, &height,
                                               static_cast<std::uint8_t*>(nullptr)) ||
        width == 0 || height == 0)
        return platform::kFail;
    std::vector<std::uint8_t> rgba;
    // The size comes from the image data, so running out of memory is reported as a result instead
    // of an exception.
    try {
        rgba.resize(std::size_t{width} * height * 4);
    } catch (const std::bad_alloc&) {
        return platform::kFail;
    }
    if (!CallHostOr<&HostServices::decode_png>(false, data, size, &width, &height, rgba.data()))
        return platform::kFail;
    Texture2DDesc desc;
    desc.width = width;
    desc.height = height;
    desc.format = Format::R8G8B8A8Unorm;
    desc.bindFlags = kBindShaderResource;
    // The decoded rows are tightly packed, so the pitch is width * 4: 1200 bytes for a width of
    // 300.
    const SubresourceData initial{rgba.data(), width * 4, 0};
    Texture2D* made = nullptr;
    Result r = device->CreateTexture2D(desc, &initial, &made);
    if (!platform::Succeeded(r) || made == nullptr) return platform::Succeeded(r) ? platform::kFail : r;
    if (view != nullptr) {
        r = device->CreateShaderResourceView(made, nullptr, view);
        // Without its view the texture is given up too, and *texture is still null at this point.
        if (!platform::Succeeded(r)) {
            made->Release();
            return r;
        }
    }
    // If the caller wants just the view, the local reference is dropped and the view's own
    // reference keeps the texture alive.
    if (texture != nullptr) *texture = made; else made->Release();
    return platform::kOk;
}

}  // namespace gfx11
