#include "host/devices/wav.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace simhost {
namespace {
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
}  // namespace

bool ParseWav(const std::uint8_t* bytes, std::size_t size, WavInfo* info) {
    if (bytes == nullptr || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return false;
    WavInfo w;
    bool haveFormat = false, haveData = false;
    std::size_t pos = 12;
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
        pos += 8 + length + (length & 1u);
    }
    if (!haveFormat || !haveData || w.byteRate == 0 || w.blockAlign == 0) return false;
    *info = w;
    return true;
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace simhost
