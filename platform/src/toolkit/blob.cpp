/*
 * Supplies zero-filled byte buffers of fixed size behind the Blob interface, whose last Release
 * frees the object and its bytes together.
 */
#include <atomic>
#include <new>
#include <vector>

#include "platform/gfx.h"

namespace gfx {
namespace {

class HeapBlob final : public Blob {
public:
    explicit HeapBlob(std::size_t size) : bytes_(size) {}
    std::uint32_t AddRef() override { return refs_.fetch_add(1) + 1; }
    std::uint32_t Release() override {
        const std::uint32_t left = refs_.fetch_sub(1) - 1;
        if (left == 0) delete this;
        return left;
    }
    void* GetBufferPointer() override { return bytes_.data(); }
    std::size_t GetBufferSize() override { return bytes_.size(); }

private:
    // Starts at 1 for the reference that CreateBlob hands to its caller, who gives it up with
    // Release.
    std::atomic<std::uint32_t> refs_{1};
    std::vector<std::uint8_t> bytes_;
};

}  // namespace

Result CreateBlob(std::size_t size, Blob** blob) {
    if (blob == nullptr) return platform::kInvalidArg;
    *blob = new (std::nothrow) HeapBlob(size);
    return *blob != nullptr ? platform::kOk : platform::kFail;
}

}  // namespace gfx
