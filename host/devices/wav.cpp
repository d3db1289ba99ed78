/*
 * Reads the format facts out of a WAV image, builds such an image from samples and loads files
 * into memory. Numbers are assembled and split byte by byte in little-endian order, so the
 * machine's own byte order does not matter. ParseWav fills the caller's WavInfo only on success.
 */
#include "host/devices/wav.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace simhost {
namespace {
// The top byte is widened before its shift, since 128 or more shifted by 24 does not fit a signed
// int.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

bool ParseWav(const std::uint8_t* bytes, std::size_t size, WavInfo* info) {
    if (bytes == nullptr || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return false;
    WavInfo w;
    bool haveFormat = false, haveData = false;
    std::size_t pos = 12;
    // Chunks may come in any order and unknown ones are skipped; the walk ends once both needed
    // chunks are found. The check for 8 header bytes also keeps the subtraction for available from
    // wrapping.
    while (pos + 8 <= size && !(haveFormat && haveData)) {
        const std::uint8_t* chunk = bytes + pos;
        const std::uint32_t length = U32(chunk + 4);
        const std::size_t available = size - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16 || available < 16) return false;
            w.channels = U16(chunk + 10);
            w.sampleRate = U32(chunk + 12);
            w.byteRate = U32(chunk + 16);
            w.blockAlign = U16(chunk + 20);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A data chunk that claims more than the file holds plays what is there.
            w.dataSize = static_cast<std::uint32_t>(length <= available ? length : available);
            haveData = true;
        }
        if (length > available) break;
        // Chunks are padded to an even length: one of 5 bytes moves pos by 8 + 5 + 1 = 14.
        pos += 8 + length + (length & 1u);
    }
    // Zero rates are refused because the sound kit divides by blockAlign and advances by byteRate.
    if (!haveFormat || !haveData || w.byteRate == 0 || w.blockAlign == 0) return false;
    *info = w;
    return true;
}

std::vector<std::uint8_t> EncodeWav(const std::vector<std::int16_t>& samples, std::uint32_t sampleRate) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> w;
    w.reserve(44 + dataSize);
    auto text = [&](const char* four) { w.insert(w.end(), four, four + 4); };
    auto u16 = [&](std::uint32_t v) {
        for (int i = 0; i < 2; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) w.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    text("RIFF");
    // The RIFF size leaves out its own 8-byte header: three samples are 6 data bytes, so 42 is
    // written for a 50-byte image.
    u32(36 + dataSize);
    text("WAVE");
    text("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(sampleRate);
    u32(sampleRate * 2);
    u16(2);
    u16(16);
    text("data");
    u32(dataSize);
    for (const std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    return w;
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file that opens counts as read, with no bytes in out.
    return !in.bad();
}

}  // namespace simhost
