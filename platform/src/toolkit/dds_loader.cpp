// DDS files: the "DDS " magic, a 124-byte header, for a "DX10" four-CC an
// extended header of 20 bytes, then the texture data. One mip level of a
// two-dimensional texture in BC3 ("DXT5", or DX10 format 77) or RGBA8
// (32-bit RGB with alpha, or DX10 format 28) is loaded.
#include <cstring>

#include "platform/gfx.h"

namespace gfx {
namespace {

constexpr std::size_t kMagicSize = 4;
constexpr std::size_t kHeaderSize = 124;
constexpr std::size_t kDx10HeaderSize = 20;
constexpr std::uint32_t kFourCcFlag = 0x4;
constexpr std::uint32_t kRgbFlag = 0x40;
constexpr std::uint32_t kAlphaPixelsFlag = 0x1;
constexpr std::uint32_t kMaxSide = 16384;
constexpr std::uint32_t kDx10Texture2D = 3;

// Copies the bytes because a field in a file buffer need not be aligned for a 32-bit read.
std::uint32_t U32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Packs the first character into the lowest byte, as U32 reads it on a little-endian machine:
// "DXT5" gives 0x35545844. The array of 5 counts the terminator.
constexpr std::uint32_t FourCc(const char (&s)[5]) {
    return static_cast<std::uint32_t>(s[0]) | (static_cast<std::uint32_t>(s[1]) << 8) |
           (static_cast<std::uint32_t>(s[2]) << 16) | (static_cast<std::uint32_t>(s[3]) << 24);
}

// What ParseDds learns from the headers; dataOffset is where the texture data starts, counted from
// the magic.
struct DdsLayout {
    Format format = Format::Unknown;
    std::uint32_t width = 0, height = 0;
    std::size_t dataOffset = 0;
};

// The header's pixel format: a four-CC, or the masks of 32-bit RGBA.
Format PixelFormat(const std::uint8_t* pf, const std::uint8_t* data, std::size_t size, std::size_t* offset) {
    const std::uint32_t flags = U32(pf + 4), fourCc = U32(pf + 8);
    if ((flags & kFourCcFlag) != 0) {
        if (fourCc == FourCc("DXT5")) return Format::BC3Unorm;
        // The basic size check does not cover the extended header, so its 20 bytes are checked
        // before they are read.
        if (fourCc != FourCc("DX10") || size < *offset + kDx10HeaderSize) return Format::Unknown;
        const std::uint8_t* dx10 = data + *offset;
        *offset += kDx10HeaderSize;
        const auto format = static_cast<Format>(U32(dx10));
        // An array length of 0 or 1 counts as a single texture.
        if (U32(dx10 + 4) != kDx10Texture2D || U32(dx10 + 12) > 1) return Format::Unknown;
        return format == Format::BC3Unorm || format == Format::R8G8B8A8Unorm ? format : Format::Unknown;
    }
    // The masks put red in the lowest byte and alpha in the highest, which is the byte order of
    // R8G8B8A8; files with red and blue exchanged are refused.
    const bool rgba = (flags & kRgbFlag) != 0 && (flags & kAlphaPixelsFlag) != 0 && U32(pf + 12) == 32 &&
                      U32(pf + 16) == 0x000000FFu && U32(pf + 20) == 0x0000FF00u &&
                      U32(pf + 24) == 0x00FF0000u && U32(pf + 28) == 0xFF000000u;
    return rgba ? Format::R8G8B8A8Unorm : Format::Unknown;
}

bool ParseDds(const std::uint8_t* data, std::size_t size, DdsLayout* out) {
    // With 128 bytes present, the fixed header reads below stay inside the buffer.
    if (data == nullptr || size < kMagicSize + kHeaderSize || std::memcmp(data, "DDS ", kMagicSize) != 0)
        return false;
    const std::uint8_t* h = data + kMagicSize;
    if (U32(h) != kHeaderSize || U32(h + 72) != 32) return false;
    out->height = U32(h + 8);
    out->width = U32(h + 12);
    const std::uint32_t mips = U32(h + 24);
    // A mip count of 0 passes like 1, as both mean just the top level.
    if (out->width == 0 || out->height == 0 || out->width > kMaxSide || out->height > kMaxSide || mips > 1)
        return false;
    out->dataOffset = kMagicSize + kHeaderSize;
    // Starts at 128 and becomes 148 when PixelFormat steps over the extended header.
    out->format = PixelFormat(h + 72, data, size, &out->dataOffset);
    return out->format != Format::Unknown;
}

}  // namespace

Result CreateDDSTextureFromMemory(Device* device, ResourceUploadBatch& batch, const std::uint8_t* data,
                                  std::size_t size, Resource** texture) {
    if (texture == nullptr) return platform::kInvalidArg;
    *texture = nullptr;
    DdsLayout dds;
    if (device == nullptr || !ParseDds(data, size, &dds)) return platform::kInvalidArg;
    const bool blocks = dds.format == Format::BC3Unorm;
    // BC3 stores 4 by 4 pixel blocks of 16 bytes, with partial blocks rounded up: a 5 by 5 image
    // has 2 rows of 32 bytes, while RGBA8 needs 5 rows of 20.
    const std::uint32_t rowPitch = blocks ? (dds.width + 3) / 4 * 16 : dds.width * 4;
    const std::uint32_t rows = blocks ? (dds.height + 3) / 4 : dds.height;
    // The subtraction cannot wrap, since ParseDds has checked that the headers fit; bytes beyond
    // the top level are ignored.
    if (size - dds.dataOffset < static_cast<std::size_t>(rowPitch) * rows) return platform::kInvalidArg;

    ResourceDesc desc;
    desc.dimension = ResourceDimension::Texture2D;
    desc.width = dds.width;
    desc.height = dds.height;
    desc.format = dds.format;
    Resource* made = nullptr;
    // Created as a copy destination because the upload comes first; only afterwards is it moved to
    // the state shaders read from.
    Result r = device->CreateCommittedResource(HeapType::Default, desc, kStateCopyDest, &made);
    if (platform::Succeeded(r)) r = batch.Upload(made, data + dds.dataOffset, rowPitch, rows);
    if (!platform::Succeeded(r)) {
        // A failed upload leaves a texture the caller never sees, so it is released here and the
        // output stays null.
        if (made != nullptr) made->Release();
        return r;
    }
    batch.Transition(made, kStateCopyDest, kStatePixelShaderResource);
    *texture = made;
    return platform::kOk;
}

}  // namespace gfx
