// The resource upload batch: each upload is staged in an upload buffer of
// its own, with rows aligned as a device lays out texture data, and copied
// into its texture by the batch's command list when the batch ends.
#include <cstring>
#include <thread>

#include "platform/gfx.h"

namespace gfx {
namespace {

constexpr std::uint32_t kRowAlignment = 256;

// Takes the pointer by reference so the owner's copy becomes null too: a second release, such as
// the destructor's after End, then does nothing.
template <typename T>
void ReleaseAndClear(T*& object) {
    if (object != nullptr) object->Release();
    object = nullptr;
}

}  // namespace

ResourceUploadBatch::ResourceUploadBatch(Device* device) : device_(device) {}

// Covers a batch dropped before End. Its commands were never submitted, so there is no GPU work to
// wait for.
ResourceUploadBatch::~ResourceUploadBatch() {
    ReleaseAndClear(list_);
    ReleaseAndClear(allocator_);
    for (Resource*& upload : uploads_) ReleaseAndClear(upload);
}

Result ResourceUploadBatch::Begin() {
    // A non-null list marks an open batch, so a second Begin before End fails.
    if (device_ == nullptr || list_ != nullptr) return platform::kFail;
    Result r = device_->CreateCommandAllocator(CommandListType::Direct, &allocator_);
    if (platform::Succeeded(r))
        r = device_->CreateCommandList(CommandListType::Direct, allocator_, nullptr, &list_);
    return r;
}

// Only records the copy: the texture has its data once End succeeds. The source must hold rows *
// rowPitch bytes, and may be freed on return because they are copied here.
Result ResourceUploadBatch::Upload(Resource* texture, const void* data, std::uint32_t rowPitch,
                                   std::uint32_t rows) {
    if (list_ == nullptr || texture == nullptr || data == nullptr || rows == 0 || uploadCount_ == kMaxUploads)
        return platform::kInvalidArg;
    const ResourceDesc desc = texture->GetDesc();
    // Rounds up to the next multiple of 256: 300 gives 555 / 256 = 2, so 512, while 256 stays 256.
    const std::uint32_t pitch = (rowPitch + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    ResourceDesc buffer;
    buffer.width = static_cast<std::uint64_t>(pitch) * rows;
    Resource* upload = nullptr;
    Result r = device_->CreateCommittedResource(HeapType::Upload, buffer, kStateGenericRead, &upload);
    if (!platform::Succeeded(r)) return r;
    // Stored before Map so that End or the destructor releases the buffer even if mapping fails.
    uploads_[uploadCount_++] = upload;
    void* mapped = nullptr;
    r = upload->Map(0, &mapped);
    if (!platform::Succeeded(r)) return r;
    // Copied row by row because the pitches differ: at a rowPitch of 300, row 2 is read at 600 and
    // written at 1024.
    for (std::uint32_t row = 0; row < rows; ++row)
        std::memcpy(static_cast<std::uint8_t*>(mapped) + static_cast<std::size_t>(row) * pitch,
                    static_cast<const std::uint8_t*>(data) + static_cast<std::size_t>(row) * rowPitch,
                    rowPitch);
    upload->Unmap(0);
    TextureCopyLocation to;
    to.resource = texture;
    TextureCopyLocation from;
    from.resource = upload;
    from.placed = true;
    from.footprint = {0, desc.format, static_cast<std::uint32_t>(desc.width), desc.height, 1, pitch};
    list_->CopyTextureRegion(to, from);
    return platform::kOk;
}

void ResourceUploadBatch::Transition(Resource* resource, ResourceStates before, ResourceStates after) {
    if (list_ == nullptr || resource == nullptr || before == after) return;
    const TransitionBarrier barrier{resource, kAllSubresources, before, after};
    list_->ResourceBarrier(1, &barrier);
}

// Blocks until the copies finish. A null queue leaves the batch open; past that check, success or
// failure alike empties it, ready for another Begin.
Result ResourceUploadBatch::End(CommandQueue* queue) {
    if (list_ == nullptr || queue == nullptr) return platform::kInvalidArg;
    Result r = list_->Close();
    Fence* fence = nullptr;
    // The fence starts at 0 and the queue signals 1 after the list, so a completed value of 1
    // means the copies have run.
    if (platform::Succeeded(r)) r = device_->CreateFence(0, &fence);
    if (platform::Succeeded(r)) {
        GraphicsCommandList* lists[] = {list_};
        queue->ExecuteCommandLists(1, lists);
        r = queue->Signal(fence, 1);
        // The upload buffers stay until the copies are done.
        while (platform::Succeeded(r) && fence->GetCompletedValue() < 1) std::this_thread::yield();
    }
    ReleaseAndClear(fence);
    ReleaseAndClear(list_);
    ReleaseAndClear(allocator_);
    for (Resource*& upload : uploads_) ReleaseAndClear(upload);
    uploadCount_ = 0;
    return r;
}

}  // namespace gfx
