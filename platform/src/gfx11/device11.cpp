// The software Direct3D 11 device: its resources, views, shaders and blend
// states, its statistics and its failure injection.
#include <cstring>
#include <new>

#include "objects11.h"

namespace gfx11::cpu {
namespace detail {
namespace {

// Staging rows are padded to a multiple of this many bytes, while rows of default textures stay
// tightly packed.
constexpr std::uint32_t kStagingRowAlignment = 256;
// Limiting both sides also keeps the 32-bit pitch arithmetic in range: the widest row is 16384 * 4
// = 65536 bytes before padding.
constexpr std::uint32_t kMaxSide = 16384;

// Both accepted formats take four bytes per texel, which the literal 4 in the pitch, copy and
// allocation code relies on. A format of another size would need those places changed too.
bool FourByteFormat(Format f) { return f == Format::R8G8B8A8Unorm || f == Format::B8G8R8A8Unorm; }

// Ends a creation call by turning the null of a failed nothrow new into kFail. Callers clear *out
// beforehand, so it stays null on failure. They name T explicitly so that the concrete pointer
// converts to the interface pointer.
template <typename T>
Result Made(T* object, T** out) {
    if (object == nullptr) return platform::kFail;
    *out = object;
    return platform::kOk;
}

}  // namespace

DeviceRef11::DeviceRef11(Device11* device) : device_(device) { device_->AddRef(); }
DeviceRef11::~DeviceRef11() { device_->Release(); }

// The staging pitch is rounded up: a width of 100 gives 400 bytes, (400 + 255) / 256 * 256 = 512.
// The same width in a default texture keeps 400. The texels start as zeros.
Texture11::Texture11(Device11* device, const Texture2DDesc& desc)
    : device_(device),
      desc_(desc),
      pitch_(desc.usage == Usage::Staging
                 ? (desc.width * 4 + kStagingRowAlignment - 1) / kStagingRowAlignment * kStagingRowAlignment
                 : desc.width * 4),
      texels_(std::size_t{pitch_} * desc.height, 0) {}

// Checks the description, then makes the texture and fills it. The caller receives the new
// texture's reference, and *texture is null on each failure after the first check.
Result Device11::CreateTexture2D(const Texture2DDesc& desc, const SubresourceData* initialData,
                                 Texture2D** texture) {
    if (texture == nullptr) return platform::kInvalidArg;
    *texture = nullptr;
    const bool staging = desc.usage == Usage::Staging;
    // Two kinds pass. A staging texture has no bind flags and exactly CPU read access. A default
    // texture has no CPU access and may be bound as render target, shader resource, both or
    // neither. Both kinds need one mip level, one array slice and one sample.
    if (desc.width == 0 || desc.height == 0 || desc.width > kMaxSide || desc.height > kMaxSide ||
        desc.mipLevels != 1 || desc.arraySize != 1 || desc.sampleCount != 1 || !FourByteFormat(desc.format) ||
        (staging ? desc.bindFlags != 0 || desc.cpuAccessFlags != kCpuAccessRead
                 : desc.usage != Usage::Default || desc.cpuAccessFlags != 0 ||
                       (desc.bindFlags & ~(kBindRenderTarget | kBindShaderResource)) != 0)) {
        Fault("CreateTexture2D: a texture this device does not make");
        return platform::kInvalidArg;
    }
    // The injected failure comes after validation, so a bad description still counts as a fault
    // and returns kInvalidArg, while an injected failure leaves the statistics alone.
    if (failTextures) return platform::kFail;
    auto* t = new (std::nothrow) Texture11(this, desc);
    if (t == nullptr) return platform::kFail;
    // Without initial data, or with a null sysMem in it, the texture keeps its zeroed texels.
    if (initialData != nullptr && initialData->sysMem != nullptr) {
        const auto* src = static_cast<const std::uint8_t*>(initialData->sysMem);
        // A source pitch of zero is taken to mean tightly packed rows.
        const std::uint32_t pitch = initialData->sysMemPitch != 0 ? initialData->sysMemPitch : desc.width * 4;
        // Rows are copied singly because source and destination pitches can differ. Just width * 4
        // bytes are read from each row, so the source needs no padding after its last row.
        for (std::uint32_t y = 0; y < desc.height; ++y)
            std::memcpy(t->Texels() + std::size_t{y} * t->RowPitch(), src + std::size_t{y} * pitch,
                        std::size_t{desc.width} * 4);
    }
    *texture = t;
    return platform::kOk;
}

Result Device11::CreateBuffer(const BufferDesc& desc, const SubresourceData* initialData, Buffer** buffer) {
    if (buffer == nullptr) return platform::kInvalidArg;
    *buffer = nullptr;
    // The size must be a non-zero multiple of 16: 32 passes, 40 is refused.
    if (desc.byteWidth == 0 || desc.byteWidth % 16 != 0 || desc.bindFlags != kBindConstantBuffer ||
        desc.usage != Usage::Default) {
        Fault("CreateBuffer: only constant buffers of a multiple of 16 bytes are made");
        return platform::kInvalidArg;
    }
    auto* b = new (std::nothrow) Buffer11(this, desc);
    // The copy length is the buffer's own size, so the caller's memory must hold at least
    // byteWidth bytes. A failed allocation skips the copy and becomes kFail in Made.
    if (b != nullptr && initialData != nullptr && initialData->sysMem != nullptr)
        std::memcpy(b->bytes.data(), initialData->sysMem, b->bytes.size());
    return Made<Buffer>(b, buffer);
}

Result Device11::CreateRenderTargetView(Resource* resource, const void* desc, RenderTargetView** view) {
    if (view == nullptr) return platform::kInvalidArg;
    *view = nullptr;
    // The cast yields null both for a null resource and for one that is not a Texture11, so a
    // single test below covers both. A view description is refused because a view here spans the
    // whole texture.
    auto* t = dynamic_cast<Texture11*>(resource);
    if (t == nullptr || desc != nullptr || (t->Desc().bindFlags & kBindRenderTarget) == 0) {
        Fault("CreateRenderTargetView: not a render-target texture of this device");
        return platform::kInvalidArg;
    }
    return Made<RenderTargetView>(new (std::nothrow) RenderTargetView11(t), view);
}

Result Device11::CreateShaderResourceView(Resource* resource, const void* desc, ShaderResourceView** view) {
    if (view == nullptr) return platform::kInvalidArg;
    *view = nullptr;
    // As for render targets, null and foreign resources both end up as a null pointer here.
    auto* t = dynamic_cast<Texture11*>(resource);
    if (t == nullptr || desc != nullptr || (t->Desc().bindFlags & kBindShaderResource) == 0) {
        Fault("CreateShaderResourceView: not a shader-resource texture of this device");
        return platform::kInvalidArg;
    }
    return Made<ShaderResourceView>(new (std::nothrow) ShaderResourceView11(t), view);
}

// Finds the program registered for the bytecode and accepts it just for the requested stage, so a
// pixel program cannot become a vertex shader. Null means no match, empty bytecode or a device
// without a lookup. The callers turn that into kInvalidArg without recording a fault.
const gfx::cpu::ShaderProgram* Device11::Program(const void* bytecode, std::size_t size,
                                                  gfx::cpu::ShaderStage stage) {
    if (bytecode == nullptr || size == 0 || shaders_ == nullptr) return nullptr;
    const gfx::cpu::ShaderProgram* p = shaders_(bytecode, size);
    return p != nullptr && p->stage == stage ? p : nullptr;
}

Result Device11::CreateVertexShader(const void* bytecode, std::size_t size, VertexShader** shader) {
    if (shader == nullptr) return platform::kInvalidArg;
    *shader = nullptr;
    const auto* p = Program(bytecode, size, gfx::cpu::ShaderStage::Vertex);
    if (p == nullptr) return platform::kInvalidArg;
    return Made<VertexShader>(new (std::nothrow) Shader11<VertexShader>(this, p), shader);
}

Result Device11::CreateGeometryShader(const void* bytecode, std::size_t size, GeometryShader** shader) {
    if (shader == nullptr) return platform::kInvalidArg;
    *shader = nullptr;
    const auto* p = Program(bytecode, size, gfx::cpu::ShaderStage::Geometry);
    // A geometry program must supply at least one of its two entry points, or there would be
    // nothing to run.
    if (p == nullptr || (p->geometry == nullptr && p->geometryConstants == nullptr)) return platform::kInvalidArg;
    return Made<GeometryShader>(new (std::nothrow) Shader11<GeometryShader>(this, p), shader);
}

Result Device11::CreatePixelShader(const void* bytecode, std::size_t size, PixelShader** shader) {
    if (shader == nullptr) return platform::kInvalidArg;
    *shader = nullptr;
    const auto* p = Program(bytecode, size, gfx::cpu::ShaderStage::Pixel);
    if (p == nullptr) return platform::kInvalidArg;
    return Made<PixelShader>(new (std::nothrow) Shader11<PixelShader>(this, p), shader);
}

Result Device11::CreateBlendState(const BlendDesc& desc, BlendState** state) {
    if (state == nullptr) return platform::kInvalidArg;
    *state = nullptr;
    return Made<BlendState>(new (std::nothrow) BlendState11(this, desc), state);
}

// Hands out the one immediate context, making it on first use or after the previous one has gone.
// An existing context gains a reference for the caller; a new one is passed on without a further
// AddRef. The device keeps a plain pointer because the context references the device, and counting
// both ways would keep both alive forever.
void Device11::GetImmediateContext(DeviceContext** out) {
    if (out == nullptr) return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (context != nullptr) {
        context->AddRef();
    } else {
        context = new Context11(this);
    }
    *out = context;
}

// Clears the plain pointer so that the next GetImmediateContext makes a new context instead of
// touching a destroyed one.
void Device11::ContextGone() {
    std::lock_guard<std::mutex> lock(mutex_);
    context = nullptr;
}

// Keeps a running count but just the latest message. It takes mutex_, which is not recursive, so
// it must not be called while that lock is held.
void Device11::Fault(const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++statistics_.faults;
    statistics_.lastFault = what;
}

// Adds one draw and its pixels under a single lock, so a snapshot cannot show one without the
// other.
void Device11::CountDraw(std::uint64_t pixels) {
    std::lock_guard<std::mutex> lock(mutex_);
    ++statistics_.draws;
    statistics_.pixelsShaded += pixels;
}

void Device11::CountCopy() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++statistics_.copies;
}

// Returns a copy made under the lock, so the counts and the last message belong to the same
// moment.
DeviceStatistics Device11::Statistics() {
    std::lock_guard<std::mutex> lock(mutex_);
    return statistics_;
}

}  // namespace detail

// Gives the caller one reference to the device and one to its context. The context holds the
// device itself, so the two may be released in either order. If the device cannot be allocated,
// both outputs are left untouched.
Result CreateDevice(gfx::cpu::ShaderLookup shaders, Device** device, DeviceContext** context) {
    if (device == nullptr || context == nullptr) return platform::kInvalidArg;
    auto* d = new (std::nothrow) detail::Device11(shaders);
    if (d == nullptr) return platform::kFail;
    d->GetImmediateContext(context);
    *device = d;
    return platform::kOk;
}

// A null pointer or another implementation of Device gives default statistics instead of an error.
DeviceStatistics Statistics(Device* device) {
    auto* d = dynamic_cast<detail::Device11*>(device);
    return d != nullptr ? d->Statistics() : DeviceStatistics{};
}

// Stays in force until it is called again with false. A device of another implementation is
// ignored.
void FailTextureCreation(Device* device, bool fail) {
    if (auto* d = dynamic_cast<detail::Device11*>(device)) d->failTextures = fail;
}

}  // namespace gfx11::cpu
