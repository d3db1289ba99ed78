/*
 * Runs each registered plug-in texture through a frame: RenderFrame brings it into the
 * render-target state, calls its plug-in's PreRender and Render with shared data, and detects
 * drawing by a change in the resource's write count. CreatePlugInTexture adds an entry and takes a
 * plug-in reference, RemovePlugInTexture gives both up, and Forget drops the entries without
 * calling the plug-ins. The constructor makes one device, queue and command list for all textures.
 * Image requests wait on their entry until its turn in a later RenderFrame.
 */
#include "host/pdk/rendering_service.h"

#include <algorithm>

#include "host/ui/text16.h"
#include "host/ui/window_image.h"
#include "platform/gfx_cpu.h"
#include "resources/shaders/shader_library.h"

namespace simhost::pdkhost {
namespace {

// Takes the pointer by reference so that it is null afterwards; null is accepted, so a second call
// does nothing.
template <typename T>
void ReleaseAndClear(T*& object) {
    if (object != nullptr) object->Release();
    object = nullptr;
}

// The target keeps a bare pointer to the resource, so the two go together. The plug-in's reference
// is left to the caller, because RemovePlugInTexture must release it and Forget must not.
void ReleaseTexture(RenderingService::Texture& t) {
    ReleaseAndClear(t.resource);
    t.target.reset();
}

}  // namespace

RenderingService::RenderingService(RenderingContext context) : context_(std::move(context)) {
    // After an early return the queue, allocator and list stay null; HandOver checks the list, and
    // the destructor skips null pointers.
    if (!platform::Succeeded(gfx::cpu::CreateDevice(shaders::Find, &device_))) return;
    device_->CreateCommandQueue(gfx::CommandListType::Direct, &queue_);
    device_->CreateCommandAllocator(gfx::CommandListType::Direct, &allocator_);
    if (allocator_ != nullptr)
        device_->CreateCommandList(gfx::CommandListType::Direct, allocator_, nullptr, &list_);
    // A new list is open for recording. Closing it here lets HandOver begin with Reset on the
    // first frame as on later ones.
    if (list_ != nullptr) list_->Close();
}

RenderingService::~RenderingService() {
    // The order matters: the textures' resources go before the device that made them, and the list
    // before the allocator it records into.
    Forget();
    ReleaseAndClear(list_);
    ReleaseAndClear(allocator_);
    ReleaseAndClear(queue_);
    ReleaseAndClear(device_);
}

pdk::Result RenderingService::QueryInterface(const pdk::Guid& iid, void** object) {
    if (object == nullptr) return platform::kInvalidArg;
    *object = nullptr;
    // The output is already null here, so a refused caller holds no stale pointer. A successful
    // query adds a reference that the caller has to release.
    if (iid != pdk::kRenderingServiceIid) return platform::kNoInterface;
    AddRef();
    *object = static_cast<pdk::IRenderingPluginService*>(this);
    return platform::kOk;
}

pdk::Result RenderingService::CreatePlugInTexture(const char16_t* name, std::uint32_t width, std::uint32_t height,
                                                  pdk::IRenderingPlugin* plugin) {
    if (name == nullptr || plugin == nullptr || width == 0 || height == 0) return platform::kInvalidArg;
    const std::u16string key(name);
    // Names stay unique, compared exactly and with case, so the first match in the other lookups
    // is the only one.
    if (std::any_of(textures_.begin(), textures_.end(), [&](const Texture& t) { return t.name == key; }))
        return platform::kFail;
    Texture t;
    t.name = key;
    t.width = width;
    t.height = height;
    t.plugin = plugin;
    // Without a device the resource stays null. The registration still succeeds, but RenderFrame
    // skips the texture.
    if (device_ != nullptr) {
        gfx::ResourceDesc desc;
        desc.dimension = gfx::ResourceDimension::Texture2D;
        desc.width = width;
        desc.height = height;
        desc.format = gfx::Format::R8G8B8A8Unorm;
        device_->CreateCommittedResource(gfx::HeapType::Default, desc, gfx::kStateCommon, &t.resource);
    }
    t.target = std::make_unique<RenderTargetObject>(t.resource);
    // The count per name outlives removal and Forget. A name created, removed and created again
    // starts at 0, gets 1 and then 2, so its second image does not overwrite the first.
    auto count = std::find_if(registrations_.begin(), registrations_.end(),
                              [&](const auto& r) { return r.first == key; });
    if (count == registrations_.end()) count = registrations_.insert(registrations_.end(), {key, 0});
    t.registration = ++count->second;
    // This reference keeps the plug-in alive while the entry points to it; RemovePlugInTexture
    // drops it.
    plugin->AddRef();
    textures_.push_back(std::move(t));
    return platform::kOk;
}

pdk::Result RenderingService::RemovePlugInTexture(const char16_t* name) {
    if (name == nullptr) return platform::kInvalidArg;
    const std::u16string key(name);
    const auto it = std::find_if(textures_.begin(), textures_.end(), [&](const Texture& t) { return t.name == key; });
    if (it == textures_.end()) return platform::kFail;
    // Copied because erase destroys the entry. The plug-in is released last, so if that ends its
    // life, no entry points to it any more.
    pdk::IRenderingPlugin* plugin = it->plugin;
    ReleaseTexture(*it);
    textures_.erase(it);
    plugin->Release();
    return platform::kOk;
}

// The texture reaches the plug-in as a render target, as the simulator's
// compositor leaves it.
void RenderingService::HandOver(Texture& t) {
    t.target->SetState(gfx::kStateRenderTarget);
    // The device's own state decides whether a barrier is needed, not the one last set on the
    // target. A new texture is in the common state and so gets a transition.
    const gfx::ResourceStates state = gfx::cpu::CurrentState(t.resource);
    if (state == gfx::kStateRenderTarget || list_ == nullptr) return;
    allocator_->Reset();
    list_->Reset(allocator_, nullptr);
    const gfx::TransitionBarrier barrier{t.resource, gfx::kAllSubresources, state, gfx::kStateRenderTarget};
    list_->ResourceBarrier(1, &barrier);
    list_->Close();
    gfx::GraphicsCommandList* lists[] = {list_};
    queue_->ExecuteCommandLists(1, lists);
}

void RenderingService::RenderFrame(std::int32_t renderIndex) {
    // A plug-in's call may not remove a texture; the list stays as it is.
    for (Texture& t : textures_) {
        if (t.resource == nullptr) continue;
        HandOver(t);
        // Lives on the stack for these two calls, and its AddRef does not prolong that, so a
        // plug-in must not keep the pointer. Flags set in either call are seen below; the later
        // setting wins.
        RenderData data(renderIndex, device_, queue_, t.target.get(), pass_);
        t.plugin->PreRender(&data);
        t.plugin->Render(&data);
        // A frame in which the plug-in sets no flags leaves the earlier ones in place.
        if (data.FlagsSet()) {
            t.flagsSet = true;
            t.renderFlags = data.Flags();
        }
        // If the count goes from 0 to 3, the texture was drawn in this frame; if it is still 3 at
        // the next, it was not.
        const std::uint64_t writes = gfx::cpu::WriteCount(t.resource);
        const bool drewNow = writes != t.writes;
        t.writes = writes;
        const std::string name = ToUtf8(t.name.c_str());
        if (drewNow && !t.drawn) {
            // Set even when WriteImage writes nothing, for instance without a folder, so a folder
            // given later brings no first image for this registration.
            t.drawn = true;
            WriteImage(t, name + "_" + std::to_string(t.registration) + ".png", "first drawn");
        }
        // Requests are served whether or not this frame drew anything, and once each. A texture
        // without a resource does not get here, so its requests stay queued.
        for (const std::string& file : t.imageRequests) WriteImage(t, file, "asked for");
        t.imageRequests.clear();
    }
}

bool RenderingService::RequestImage(const std::string& name, const std::string& file) {
    const std::u16string key = ToUtf16(name);
    const auto it =
        std::find_if(textures_.begin(), textures_.end(), [&](const Texture& t) { return t.name == key; });
    if (it == textures_.end()) return false;
    it->imageRequests.push_back(file);
    return true;
}

// The pointer leads into the vector, so creating, removing or forgetting textures can invalidate
// it.
const RenderingService::Texture* RenderingService::Find(const std::string& name) const {
    const std::u16string key = ToUtf16(name);
    const auto it =
        std::find_if(textures_.begin(), textures_.end(), [&](const Texture& t) { return t.name == key; });
    return it != textures_.end() ? &*it : nullptr;
}

std::vector<std::uint8_t> RenderingService::Pixels(const std::string& name) const {
    const Texture* t = Find(name);
    std::uint32_t pitch = 0;
    const std::uint8_t* texels = t != nullptr ? gfx::cpu::TexelData(t->resource, &pitch) : nullptr;
    if (texels == nullptr) return {};
    // The pitch is the bytes in one row: 1024 with a height of 128 copies 131072 bytes. The cast
    // makes the product in size_t, not in 32 bits.
    return std::vector<std::uint8_t>(texels, texels + static_cast<std::size_t>(pitch) * t->height);
}

void RenderingService::WriteImage(const Texture& t, const std::string& file, const std::string& why) {
    if (imageFolder_.empty() || context_.log == nullptr) return;
    const std::string name = ToUtf8(t.name.c_str());
    RgbaImage image(static_cast<std::int32_t>(t.width), static_cast<std::int32_t>(t.height), 0);
    image.rgba = Pixels(name);
    // The event is logged only after the PNG was written, so the record names no image that
    // failed.
    if (image.rgba.empty() || !WritePng(imageFolder_ / file, image)) return;
    context_.log->Add({context_.now ? context_.now() : 0.0,
                       "image",
                       {{"file", file}, {"what", "plug-in texture \"" + name + "\", " + why}}});
}

// The plug-ins are not released: their code may be unloaded already, and a call into it would
// crash. The registration counts are kept.
void RenderingService::Forget() {
    for (Texture& t : textures_) ReleaseTexture(t);
    textures_.clear();
}

}  // namespace simhost::pdkhost
